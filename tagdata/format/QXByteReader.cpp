/*
 * Decodes the parts of the binary format that need more than a fixed-size read: floating-point
 * numbers, longer texts and counts. Lengths and counts are checked against the bytes left before
 * they are used, and a mismatch ends in Fail, which throws.
 */
#include "tagdata/format/QXByteReader.h"

#include "tagdata/format/QXTagFormatError.h"

#include <bit>

namespace QXTag {

// The position reported is where the reader stands now, after the bytes it has already taken, not
// where the faulty value began.
void QXByteReader::Fail(const std::string& what) const {
    std::string message = m_SourceName;
    message += ": byte ";
    message += std::to_string(m_Position);
    message += ": ";
    message += what;
    throw QXTagFormatError(message);
}

float QXByteReader::ReadFloat() {
    return std::bit_cast<float>(ReadLE<uint32_t>());
}

double QXByteReader::ReadDouble() {
    return std::bit_cast<double>(ReadLE<uint64_t>());
}

// Seven bits per byte, lowest group first, with the high bit meaning that more follows: 0xAC 0x02
// gives 44 + 2 * 128 = 300.
uint32_t QXByteReader::ReadLengthPrefix() {
    uint32_t value = 0;
    for (int group = 0; group < 5; ++group) {
        const auto byte = static_cast<unsigned char>(Take(1)[0]);
        // Four groups supply 28 bits, so the fifth byte may add only four more; higher ones would
        // be lost in the shift.
        if (group == 4 && (byte & 0x70) != 0) {
            Fail("text length prefix beyond 32 bits");
        }
        value |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    Fail("text length prefix longer than 5 bytes");
}

std::string_view QXByteReader::ReadLongStringView() {
    const uint32_t length = ReadLengthPrefix();
    if (length > Remaining()) {
        Fail("text length " + std::to_string(length) + " beyond the end of data");
    }
    return std::string_view(Take(length), length);
}

int32_t QXByteReader::ReadCount(size_t minBytesPerItem) {
    const int32_t count = ReadInt32();
    if (count < 0) {
        Fail("negative count " + std::to_string(count));
    }
    // Multiplied in 64 bits so that a large count cannot wrap around and pass. A minimum of zero
    // turns the check off.
    if (minBytesPerItem > 0 && static_cast<uint64_t>(count) * minBytesPerItem > Remaining()) {
        Fail("count " + std::to_string(count) + " larger than the bytes left");
    }
    return count;
}

} // namespace QXTag
