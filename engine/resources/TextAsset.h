#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// The whole content of a file among the resources, as text or as raw bytes.
class TextAsset {
public:
    explicit TextAsset(std::string data) : m_Data(std::move(data)) {}

    std::string_view Text() const { return m_Data; }
    std::span<const std::byte> Bytes() const {
        return {reinterpret_cast<const std::byte*>(m_Data.data()), m_Data.size()};
    }

private:
    std::string m_Data;
};

} // namespace eng
