#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace QXTag {

// Little-endian reader over bytes the caller owns (a loaded resource or a file
// read whole); nothing is copied except the texts it returns.
class QXByteReader {
public:
    QXByteReader(std::string_view bytes, std::string sourceName)
        : m_Bytes(bytes), m_SourceName(std::move(sourceName)) {}

    int32_t ReadInt32() { return static_cast<int32_t>(ReadLE<uint32_t>()); }
    uint32_t ReadUInt32() { return ReadLE<uint32_t>(); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadLE<uint64_t>()); }
    uint64_t ReadUInt64() { return ReadLE<uint64_t>(); }
    float ReadFloat();
    double ReadDouble();
    bool ReadBool() { return Take(1)[0] != 0; }
    std::string ReadString() { return std::string(ReadStringView()); }
    // A view into the reader's bytes, valid while they are.
    std::string_view ReadStringView() {
        // Nearly every text is shorter than 128 bytes: a one-byte prefix.
        if (m_Position < m_Bytes.size() && static_cast<unsigned char>(m_Bytes[m_Position]) < 0x80) {
            const size_t length = static_cast<unsigned char>(m_Bytes[m_Position]);
            if (length < Remaining()) {
                const char* start = m_Bytes.data() + m_Position + 1;
                m_Position += 1 + length;
                return std::string_view(start, length);
            }
        }
        return ReadLongStringView();
    }

    // A count read before a block of `minBytesPerItem`-byte items: one the
    // remaining bytes cannot hold is a fault, so nothing is sized from it.
    int32_t ReadCount(size_t minBytesPerItem);

    size_t Position() const { return m_Position; }
    size_t Remaining() const { return m_Bytes.size() - m_Position; }
    const std::string& SourceName() const { return m_SourceName; }
    [[noreturn]] void Fail(const std::string& what) const;

private:
    std::string_view ReadLongStringView();
    const char* Take(size_t count) {
        if (count > Remaining()) {
            Fail("unexpected end of data");
        }
        const char* start = m_Bytes.data() + m_Position;
        m_Position += count;
        return start;
    }
    uint32_t ReadLengthPrefix();

    template <typename T> T ReadLE() {
        const auto* bytes = reinterpret_cast<const unsigned char*>(Take(sizeof(T)));
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            value |= static_cast<T>(bytes[i]) << (8 * i);
        }
        return value;
    }

    std::string_view m_Bytes;
    size_t m_Position = 0;
    std::string m_SourceName;
};

} // namespace QXTag
