#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Byte strings for format tests, built from numbers and texts in file order.
class TagTestBytes {
public:
    TagTestBytes& Raw(std::initializer_list<int> bytes) {
        for (int b : bytes) {
            m_Bytes.push_back(static_cast<char>(b));
        }
        return *this;
    }
    TagTestBytes& I32(int64_t v) {
        for (int i = 0; i < 4; ++i) {
            m_Bytes.push_back(static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    // A text with a one-byte length prefix (texts under 128 bytes).
    TagTestBytes& Text(std::string_view text) {
        m_Bytes.push_back(static_cast<char>(text.size()));
        m_Bytes.append(text);
        return *this;
    }
    const std::string& Str() const { return m_Bytes; }

private:
    std::string m_Bytes;
};
