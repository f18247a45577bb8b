/*
 * Drives audio sources without sound hardware and checks what the audio system records about them.
 * Clips are made in memory as WAV data, and time passes only through the seconds given to Update,
 * so no test waits for real playback. Most tests use a fixture that opens the system on SDL's
 * dummy driver; the last one runs with the system closed and expects the same counting and timing.
 * The system and the world are shared by the tests, so history and objects are cleared between
 * them.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/templates/IgnoringFields.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A mono 16-bit WAV of the given length, a plain sine tone.
std::vector<uint8_t> Wav(float seconds, int rate = 22050) {
    // One second at the default rate is 22050 frames of two bytes, so 44100 bytes of sound after
    // the 44-byte header.
    const auto frames = static_cast<uint32_t>(seconds * float(rate));
    std::vector<uint8_t> out(44 + frames * 2);
    // The bytes are copied in the host's order, while WAV fields are little-endian, so the helpers
    // suit a little-endian host.
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
    std::memcpy(&out[0], "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36, plus the sound data.
    put32(4, 36 + frames * 2);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    // A 16-byte format block: PCM, one channel, the frame rate, bytes per second, two bytes per
    // frame and 16 bits per sample.
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<uint32_t>(rate));
    put32(28, static_cast<uint32_t>(rate * 2));
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, frames * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        // The peak of 8000 fits 16 bits. Negative samples pass through int16_t first, because
        // converting a negative floating-point value straight to an unsigned type is undefined.
        put16(44 + i * 2, static_cast<uint16_t>(static_cast<int16_t>(8000.0 * std::sin(i * 0.05))));
    }
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL chooses its driver when audio is initialised, so the hint has to be set before
        // Open().
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_TRUE(eng::AudioSystem::Get().Open());
        // Play counts and history outlive a test; without this the exact counts below would
        // include earlier sounds.
        eng::AudioSystem::Get().ClearHistory();
        eng::AudioSystem::Get().SetListenerPosition({0, 0, 0});
        m_Clip = MakeClip("tone", 1.0f);
    }
    void TearDown() override {
        // The world goes first, so the sources are gone before the clip handle is dropped and the
        // system closes.
        eng::World::Get().Reset();
        m_Clip.reset();
        eng::AudioSystem::Get().Close();
    }
    static std::shared_ptr<eng::AudioClip> MakeClip(const char* name, float seconds) {
        const auto bytes = Wav(seconds);
        std::string error;
        std::shared_ptr<eng::AudioClip> clip =
            eng::AudioClip::FromMemory(bytes.data(), bytes.size(), name, error);
        // An ASSERT cannot be used here, because it returns without a value and this function
        // returns a clip.
        EXPECT_TRUE(clip) << error;
        return clip;
    }
    // Makes a new object on each call. In the table tests the sources of earlier cases stay in the
    // world, so a case looks only at its own source or at the latest history entry.
    static eng::AudioSource& NewSource() {
        return *eng::Object::Create("Source")->AddComponent<eng::AudioSource>();
    }
    std::shared_ptr<eng::AudioClip> m_Clip;
};

TEST_F(AudioTest, PlayingUnderTheDummyDriverIsCountedAndTimed) {
    ASSERT_NEAR(m_Clip->Length(), 1.0f, 0.01f);
    eng::AudioSource& source = NewSource();
    source.SetClip(m_Clip);
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(eng::AudioSystem::Get().PlayCount(), 1u);
    EXPECT_EQ(eng::AudioSystem::Get().History().back().m_Clip, "tone");
    EXPECT_FLOAT_EQ(eng::AudioSystem::Get().History().back().m_Volume, 0.5f);
    // 30 frames of 1/60 s put the clock at 0.5 s.
    for (int frame = 0; frame < 30; ++frame) {
        eng::AudioSystem::Get().Update(1.0f / 60.0f);
    }
    EXPECT_NEAR(source.Time(), 0.5f, 0.01f);
    EXPECT_TRUE(source.IsPlaying());
    // 0.5 + 0.6 passes the end of the one-second clip, which stops the source and sets its time
    // back to zero.
    eng::AudioSystem::Get().Update(0.6f);
    EXPECT_FALSE(source.IsPlaying()) << "a clip that is not looped ends";
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioTest, ClockFollowsPauseLoopPitchAndStop) {
    const struct {
        const char* what;
        bool loop;
        float pitch;
        bool pauseMidway;
        bool stopMidway;
        float after; // seconds of frames after the midway point at 0.4 s
        bool playing;
        float time;
    } cases[] = {
        {"plain clip still running", false, 1.0f, false, false, 0.4f, true, 0.8f},
        {"looped clip wraps", true, 1.0f, false, false, 0.8f, true, 0.2f},
        {"double pitch ends early", false, 2.0f, false, false, 0.35f, false, 0.0f},
        {"paused clip keeps its time", false, 1.0f, true, false, 5.0f, false, 0.4f},
        {"stopped clip rewinds", true, 1.0f, false, true, 0.3f, false, 0.0f},
    };
    for (const auto& c : cases) {
        eng::AudioSource& source = NewSource();
        source.SetClip(m_Clip);
        source.SetLoop(c.loop);
        source.SetPitch(c.pitch);
        source.Play();
        // Dividing by the pitch brings each case to 0.4 s of clip time; at pitch 2 that takes 0.2
        // s of frames.
        eng::AudioSystem::Get().Update(0.4f / c.pitch);
        if (c.pauseMidway) {
            source.Pause();
        }
        if (c.stopMidway) {
            source.Stop();
        }
        // The looped case reaches 0.4 + 0.8 = 1.2 and wraps to 0.2. At double pitch, 0.35 s adds
        // 0.7 to 0.4, which passes the end.
        eng::AudioSystem::Get().Update(c.after);
        EXPECT_EQ(source.IsPlaying(), c.playing) << c.what;
        EXPECT_NEAR(source.Time(), c.time, 0.02f) << c.what;
        // Paused is a state of its own: IsPlaying is false, but the time is kept, and 0.1 s after
        // resuming the clock stands at 0.5.
        if (c.pauseMidway) {
            EXPECT_TRUE(source.IsPaused()) << c.what;
            source.UnPause();
            eng::AudioSystem::Get().Update(0.1f);
            EXPECT_NEAR(source.Time(), 0.5f, 0.02f) << c.what << ", after resuming";
        }
    }
}

TEST_F(AudioTest, MuteAndDistanceSetTheVolumeThatPlays) {
    const struct {
        const char* what;
        bool mute;
        float blend;
        glm::vec3 position;
        float volume;
    } cases[] = {
        {"2D ignores distance", false, 0.0f, {900, 0, 0}, 0.8f},
        {"muted plays silently", true, 0.0f, {0, 0, 0}, 0.0f},
        {"inside min distance", false, 1.0f, {0.5f, 0, 0}, 0.8f},
        {"half way to max distance", false, 1.0f, {0, 6, 0}, 0.4f},
        {"beyond max distance", false, 1.0f, {0, 0, 20}, 0.0f},
    };
    for (const auto& c : cases) {
        eng::AudioSource& source = NewSource();
        source.SetClip(m_Clip);
        source.SetVolume(0.8f);
        source.SetMute(c.mute);
        source.SetSpatialBlend(c.blend);
        source.SetMinDistance(1.0f);
        // Between the two distances the volume falls in a straight line. At distance 6 it is (11 -
        // 6) / (11 - 1) = 0.5 of 0.8, so 0.4. The listener stands at the origin, as set up by the
        // fixture.
        source.SetMaxDistance(11.0f);
        // The position is set before Play() because the history entry checked below is made by
        // that call.
        source.GetTransform().SetPosition(c.position);
        source.Play();
        EXPECT_NEAR(eng::AudioSystem::Get().History().back().m_Volume, c.volume, 0.001f) << c.what;
        EXPECT_TRUE(source.IsPlaying()) << c.what << ": a silent sound still plays";
    }
}

TEST_F(AudioTest, OneShotsLayerOverTheSourceWithoutTouchingIt) {
    auto click = MakeClip("click", 0.1f);
    eng::AudioSource& source = NewSource();
    source.SetClip(m_Clip);
    source.Play();
    eng::AudioSystem::Get().Update(0.2f);
    for (int i = 0; i < 3; ++i) {
        source.PlayOneShot(click, 0.5f);
    }
    // A null clip is ignored: the count below is the source's own play plus three clicks.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(eng::AudioSystem::Get().PlayCount(), 4u);
    EXPECT_TRUE(eng::AudioSystem::Get().History().back().m_OneShot);
    EXPECT_EQ(source.Clip(), m_Clip.get());
    // The clock still shows the 0.2 s from before the clicks, so a one-shot neither restarts nor
    // moves the main clip.
    EXPECT_NEAR(source.Time(), 0.2f, 0.001f);
}

TEST_F(AudioTest, ASourceKeepsItsClipsAliveAndStopsWithItsObject) {
    eng::AudioSource& source = NewSource();
    {
        auto clip = MakeClip("temporary", 1.0f);
        source.SetClip(clip);
        source.Play();
        // The handle passed here is a temporary that ends with the statement, so the one-shot must
        // be kept alive by the audio side during the update below.
        source.PlayOneShot(MakeClip("shot", 1.0f));
    }
    eng::AudioSystem::Get().Update(0.5f);
    ASSERT_NE(source.Clip(), nullptr) << "the caller's handle is gone, the source's is not";
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source is silent";
}

TEST_F(AudioTest, SourcesFromTemplatesLoadTheirClipAndMayPlayOnAwake) {
    eng::AudioClip::RegisterLoader();
    eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/tests/engine_gfx/data");
    eng::World::Get().BeginBuild();
    eng::Object* object = eng::Object::Create("Jingle");
    auto* source = object->AddComponent<eng::AudioSource>();
    struct : eng::IgnoringFields {
        // The flag is only ever raised, and only for the one name; other flags keep the value the
        // component gave them.
        void operator()(std::string_view n, bool& v) override { v = v || n == "m_PlayOnAwake"; }
        void operator()(std::string_view n, std::string& v) override {
            if (n == "m_Clip") {
                v = "Sound/Chime";
            }
        }
    } fields;
    // The fields are filled in before WakeTree, which has to find both the clip and the flag set
    // to start the sound.
    source->Describe(fields);
    eng::World::Get().EndBuild();
    eng::World::Get().WakeTree(*object);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_TRUE(source->IsPlaying());
    // The clip is named by the last part of its path: "Sound/Chime" plays as "Chime".
    EXPECT_EQ(eng::AudioSystem::Get().History().back().m_Clip, "Chime");
    // The assets folder is global, so it is cleared again for the tests that follow.
    eng::Paths::SetAssetsDir({});
}

TEST_F(AudioTest, BadSoundDataIsAnErrorNotACrash) {
    std::string error;
    // The RIFF and WAVE marks are right but no format or data block follows, so checking the marks
    // alone would not reject it.
    const char junk[] = "RIFF\x10\0\0\0WAVEjunkjunk";
    EXPECT_FALSE(eng::AudioClip::FromMemory(junk, sizeof(junk), "junk", error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the next check sees only the message from FromFile.
    error.clear();
    EXPECT_FALSE(eng::AudioClip::FromFile("/nonexistent/boom.wav", error));
    EXPECT_NE(error.find("/nonexistent/boom.wav"), std::string::npos) << error;

    eng::AudioSource& empty = NewSource();
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying()) << "nothing to play";
}

TEST(AudioWithoutDevice, StaysSilentButStillCountsAndTimes) {
    // An earlier test may have opened the system, and this test does not use the fixture, so it
    // closes the system and clears the history itself.
    eng::AudioSystem::Get().Close();
    eng::AudioSystem::Get().ClearHistory();
    const auto bytes = Wav(0.5f);
    std::string error;
    std::shared_ptr<eng::AudioClip> clip =
        eng::AudioClip::FromMemory(bytes.data(), bytes.size(), "quiet", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    auto& source = *eng::Object::Create("Quiet")->AddComponent<eng::AudioSource>();
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(eng::AudioSystem::Get().PlayCount(), 1u);
    eng::AudioSystem::Get().Update(0.6f);
    EXPECT_FALSE(source.IsPlaying());
    // There is no TearDown here to remove the object.
    eng::World::Get().Reset();
}

} // namespace
