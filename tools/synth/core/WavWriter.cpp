/*
 * Encodes a buffer as a header followed by 16-bit samples in memory, then writes the bytes to disk
 * in one go. The cursor doesn't grow its vector, so Encode must size it for exactly what it emits.
 */
#include "tools/synth/core/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

namespace {

constexpr std::size_t kHeaderBytes = 44;

// Writes into a buffer sized up front: growing a byte vector piecemeal trips g++ 12's
// false stringop-overflow warning at -O3.
class ByteCursor {
public:
    explicit ByteCursor(std::vector<std::uint8_t>& out) : m_Out(out) {}
    void LE(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // Lowest byte first: 44100 is 0xAC44 and comes out as 44 AC 00 00 in four bytes.
            m_Out[m_Pos++] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
        }
    }
    // The array has five elements because of the literal's closing zero, which is not written.
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) {
            m_Out[m_Pos++] = static_cast<std::uint8_t>(tag[i]);
        }
    }

private:
    std::vector<std::uint8_t>& m_Out;
    std::size_t m_Pos = 0;
};

} // namespace

std::vector<std::uint8_t> WavWriter::Encode(const SampleBuffer& buffer) {
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Size() * 2);
    const auto rate = static_cast<std::uint32_t>(buffer.Rate());
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    ByteCursor cursor(out);
    cursor.Tag("RIFF");
    // The RIFF size leaves out the 8 bytes of the tag and the size itself: 44 - 8 = 36.
    cursor.LE(36 + dataBytes, 4);
    cursor.Tag("WAVE");
    cursor.Tag("fmt ");
    cursor.LE(16, 4);
    cursor.LE(1, 2); // PCM
    cursor.LE(1, 2); // mono
    cursor.LE(rate, 4);
    cursor.LE(rate * 2, 4);
    cursor.LE(2, 2);
    cursor.LE(16, 2);
    cursor.Tag("data");
    cursor.LE(dataBytes, 4);
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        // Clamping keeps louder samples from wrapping round in 16 bits. 1.0 becomes 32767 and -1.0
        // becomes -32767.
        const double s = std::clamp(buffer.At(i), -1.0, 1.0);
        const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0));
        cursor.LE(static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

bool WavWriter::Write(const std::filesystem::path& path, const SampleBuffer& buffer) {
    const auto bytes = Encode(buffer);
    std::error_code ec;
    // The error code is not examined: if the folder is missing, opening the file fails and the
    // result is false.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first makes a failed write of buffered bytes count in the result.
    return static_cast<bool>(file.flush());
}

} // namespace synth
