/*
 * Appends values to a byte string in the layout that QXByteReader reads back.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace QXTag {

// Little-endian writer into a growing byte string; the caller writes it out.
class QXByteWriter {
public:
    // Signed values go through their unsigned form, so -1 becomes four 0xFF bytes.
    void WriteInt32(int32_t value) { WriteLE(static_cast<uint32_t>(value)); }
    void WriteUInt32(uint32_t value) { WriteLE(value); }
    void WriteInt64(int64_t value) { WriteLE(static_cast<uint64_t>(value)); }
    void WriteUInt64(uint64_t value) { WriteLE(value); }
    void WriteFloat(float value) { WriteLE(std::bit_cast<uint32_t>(value)); }
    void WriteDouble(double value) { WriteLE(std::bit_cast<uint64_t>(value)); }
    void WriteBool(bool value) { m_Bytes.push_back(value ? '\1' : '\0'); }
    void WriteString(std::string_view text);

    const std::string& Bytes() const { return m_Bytes; }
    // Moves the buffer out; do not rely on the writer's contents afterwards.
    std::string TakeBytes() { return std::move(m_Bytes); }

private:
    // Shifting takes the lowest byte first whatever the byte order of the machine.
    template <typename T> void WriteLE(T value) {
        for (size_t i = 0; i < sizeof(T); ++i) {
            m_Bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    }

    std::string m_Bytes;
};

} // namespace QXTag
