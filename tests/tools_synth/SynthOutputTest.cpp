/*
 * Guards the synthesised sounds in three ways: rendering them again must reproduce the checked-in
 * files exactly, the catalogue must agree with its manifest and hold certain fixed ids, and the
 * audio itself must meet limits on length, level and silence. The files are read through a small
 * strict WAV parser, so a wrong header fails as surely as wrong samples. Catalogue entries drive
 * the loops, so a new sound is covered once it is listed.
 */
#include "tools/synth/catalog/SoundCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using synth::SoundCatalog;
using synth::SoundEntry;
using synth::SoundType;

const fs::path kResources = fs::path(VORLA_SOURCE_DIR) / "assets" / "Resources";

// A file that cannot be opened gives an empty vector and no error, so callers have to treat empty
// as a failure.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Pcm {
    int rate = 0;
    std::vector<std::int16_t> samples;
    // Valid because there is one channel: 44100 samples at a rate of 44100 last 1 s.
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Reads up to four bytes, lowest first, by starting from the highest: 44 AC 00 00 in hex gives
// 0xAC44, which is 44100. The range is not checked, so the caller must know the bytes exist.
std::uint32_t LE(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + i];
    }
    return v;
}

// Reads 16-bit PCM mono RIFF/WAVE the way a strict loader would; nothing else passes.
std::optional<Pcm> ParsePcm16Mono(const std::vector<std::uint8_t>& b) {
    auto tagAt = [&](std::size_t at, const char* tag) { return std::equal(tag, tag + 4, b.begin() + at); };
    // The length test comes first, as the tag reads need 12 bytes. The RIFF size counts what
    // follows its own 8-byte header, so a truncated file or one with extra bytes at the end is
    // refused.
    if (b.size() < 12 || !tagAt(0, "RIFF") || !tagAt(8, "WAVE") || LE(b, 4, 4) != b.size() - 8) {
        return std::nullopt;
    }
    std::optional<Pcm> pcm;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = LE(b, at + 4, 4);
        // Checked before the body is read, so a chunk that claims more bytes than the file has
        // cannot lead past the end.
        if (at + 8 + size > b.size()) {
            return std::nullopt;
        }
        if (tagAt(at, "fmt ")) {
            // The size test goes first and keeps the later reads inside the chunk. The rest asks
            // for uncompressed data, one channel, 16 bits and 2 bytes a frame, with a byte rate of
            // twice the sample rate, such as 88200 for 44100.
            format = size == 16 && LE(b, at + 8, 2) == 1 && LE(b, at + 10, 2) == 1 &&
                     LE(b, at + 22, 2) == 16 && LE(b, at + 20, 2) == 2 &&
                     LE(b, at + 16, 4) == 2 * LE(b, at + 12, 4);
            if (format) {
                pcm = Pcm{static_cast<int>(LE(b, at + 12, 4)), {}};
            }
        } else if (tagAt(at, "data")) {
            // The format must come before the data; this also guarantees that pcm is set when
            // samples are added. An odd size would leave half a sample.
            if (!format || size % 2 != 0) {
                return std::nullopt;
            }
            for (std::size_t i = 0; i < size; i += 2) {
                pcm->samples.push_back(static_cast<std::int16_t>(LE(b, at + 8 + i, 2)));
            }
            return pcm;
        }
        // RIFF chunks are padded to an even length that their size does not include: a chunk of 5
        // bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

const SoundEntry* FindEntry(std::uint32_t uid) {
    for (const SoundEntry& e : SoundCatalog::Entries()) {
        if (e.uid == uid) {
            return &e;
        }
    }
    return nullptr;
}

TEST(SynthOutputTest, RenderedClipsEqualTheCheckedInFilesByteForByte) {
    const fs::path dir = fs::temp_directory_path() / ("vorla-synth-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string error;
    ASSERT_TRUE(SoundCatalog::WriteAll(dir, error)) << error;
    std::set<fs::path> listed;
    for (const SoundEntry& e : SoundCatalog::Entries()) {
        const fs::path relative = e.path + ".wav";
        listed.insert(relative);
        const auto rendered = ReadBytes(dir / relative);
        const auto checkedIn = ReadBytes(kResources / relative);
        // Two missing files would both read as empty and compare equal, so emptiness is checked on
        // its own.
        EXPECT_FALSE(rendered.empty()) << relative;
        EXPECT_TRUE(rendered == checkedIn) << relative << ": rerun the regenerate_sounds target and check in";
    }
    fs::remove_all(dir);
    // A clip nobody renders any more would linger in the repository unnoticed.
    for (const auto& file : fs::recursive_directory_iterator(kResources / "Sound")) {
        if (file.path().extension() == ".wav") {
            // Made relative to the resource folder to match the form stored in the set.
            EXPECT_TRUE(listed.count(fs::relative(file.path(), kResources)))
                << file.path() << " is not rendered";
        }
    }
}

TEST(SynthOutputTest, TableMatchesTheManifestAndHoldsTheGamesFixedSounds) {
    const auto manifest = ReadBytes(fs::path(VORLA_SOURCE_DIR) / "tools" / "synth" / "sounds.txt");
    EXPECT_EQ(std::string(manifest.begin(), manifest.end()), SoundCatalog::Manifest());

    std::set<std::uint32_t> uids;
    std::set<std::string> names;
    for (const SoundEntry& e : SoundCatalog::Entries()) {
        EXPECT_TRUE(uids.insert(e.uid).second) << "duplicate UID " << e.uid;
        EXPECT_TRUE(names.insert(e.name).second) << "duplicate name " << e.name;
        EXPECT_FALSE(e.loop) << e.name;
        EXPECT_GT(e.volume, 0.0) << e.name;
        EXPECT_LE(e.volume, 1.0) << e.name;
    }
    // First piece, the rotation, the silent pause, and the three tile sounds.
    const std::vector<std::pair<std::uint32_t, SoundType>> fixed{
        {1015811, SoundType::BGM},    {1016067, SoundType::BGM},    {1016323, SoundType::BGM},
        {1016579, SoundType::BGM},    {1213955, SoundType::BGM},    {1214211, SoundType::BGM},
        {1182979, SoundType::Effect}, {1183235, SoundType::Effect}, {1183491, SoundType::Effect}};
    for (const auto& [uid, type] : fixed) {
        const SoundEntry* e = FindEntry(uid);
        ASSERT_NE(e, nullptr) << uid;
        EXPECT_EQ(e->type, type) << uid;
    }
}

struct Bounds {
    int rate;
    double minSeconds;
    double maxSeconds;
};

// The pause has to be picked out by id before the switch, because its type is BGM and it would
// otherwise be held to 60 seconds or more.
Bounds BoundsOf(const SoundEntry& e) {
    if (e.uid == 1214211) {
        return {22050, 2.0, 10.0};
    }
    switch (e.type) {
    case SoundType::BGM:
        return {22050, 60.0, 120.0};
    case SoundType::UI:
        return {44100, 0.05, 5.0};
    default:
        return {44100, 0.05, 3.0};
    }
}

// Loudness of the samples from `from` up to but not including `to`, as a share of full scale: a
// constant 3277 gives about 0.1. An empty range gives 0 instead of dividing by zero.
double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) / 32768.0 : 0.0;
}

TEST(SynthOutputTest, EveryClipIsCleanPcmOfItsKindsLengthWithSilentEnds) {
    constexpr int kFullScale = 32767;
    for (const SoundEntry& e : SoundCatalog::Entries()) {
        SCOPED_TRACE(e.name);
        const auto pcm = ParsePcm16Mono(ReadBytes(kResources / (e.path + ".wav")));
        ASSERT_TRUE(pcm.has_value());
        const Bounds bounds = BoundsOf(e);
        EXPECT_EQ(pcm->rate, bounds.rate);
        ASSERT_GE(pcm->Seconds(), bounds.minSeconds);
        EXPECT_LE(pcm->Seconds(), bounds.maxSeconds);

        const auto& s = pcm->samples;
        const auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
        // The pause must hold nothing but zeros, and the checks further down need a non-zero
        // sample, so it leaves the loop body here.
        if (e.uid == 1214211) {
            EXPECT_EQ(first, s.end()) << "the pause between pieces must be silent";
            continue;
        }
        ASSERT_NE(first, s.end());
        const std::size_t onset = static_cast<std::size_t>(first - s.begin());
        std::size_t end = s.size();
        // Needs no lower bound, since a non-zero sample is known to exist. Afterwards end is one
        // past the last such sample.
        while (s[end - 1] == 0) {
            --end;
        }
        // Samples in a millisecond, rounded down: 44 at 44100 and 22 at 22050.
        const std::size_t ms = static_cast<std::size_t>(pcm->rate / 1000);
        // Fatal, like the check after it, because the step checks below read one sample before the
        // onset and one after the end.
        ASSERT_GE(onset, ms) << "no silence before the sound";
        ASSERT_GE(s.size() - end, ms) << "no silence after the sound";

        int peak = 0;
        for (std::int16_t v : s) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        // In sample values the peak must lie between 6553 and 31128.
        EXPECT_LE(peak, kFullScale * 95 / 100) << "too close to clipping";
        EXPECT_GE(peak, kFullScale / 5) << "too quiet";
        EXPECT_GT(Rms(s, onset, end), 0.02);

        // A click is a jump: the sound must swell from and fade into the silence.
        auto largestStep = [&](std::size_t from, std::size_t to) {
            int step = 0;
            for (std::size_t i = from + 1; i < to; ++i) {
                step = std::max(step, std::abs(s[i] - s[i - 1]));
            }
            return step;
        };
        // Starting one sample early includes the jump from silence to the first sound. Over the
        // next half millisecond, neighbouring samples may differ by at most 655.
        EXPECT_LE(largestStep(onset - 1, onset + ms / 2), kFullScale / 50) << "the attack clicks";
        // The range runs to end + 1 so that the final drop to zero is measured too.
        EXPECT_LE(largestStep(end - ms / 2, end + 1), kFullScale / 50) << "the release clicks";

        if (e.type == SoundType::BGM) {
            const std::size_t second = static_cast<std::size_t>(pcm->rate);
            // The last second of sound must be below a tenth of the whole piece's loudness, which
            // a piece cut off at full level would not meet.
            EXPECT_LT(Rms(s, end - second, end), 0.1 * Rms(s, onset, end))
                << "the piece stops instead of ending";
        }
    }
}

} // namespace
