/*
 * Builds a sound manager over a table of four records on SDL's dummy driver, and turns the audio
 * history into short strings. TearDown runs backwards: the manager goes while the table is still
 * set, and the audio system closes last, after the base class has cleaned up.
 */
#include "tests/app_sound/SoundFixture.h"

#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

namespace {

void AddRecord(QXSoundCategory& table, uint32_t uid, QXSoundType type, const char* clip, float volume) {
    auto record = std::make_unique<QXSoundData>();
    record->UID = uid;
    record->Name = clip;
    record->SoundType = type;
    record->SoundClip = std::string("Sound/") + clip;
    record->Volume = volume;
    table.Datas.Add(record->UID, std::move(record));
}

} // namespace

void SoundFixture::SetUp() {
    ResourceTest::SetUp();
    // SDL reads this hint when audio is initialised, so it has to be set before Open.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_TRUE(eng::AudioSystem::Get().Open());
    eng::AudioClip::RegisterLoader();
    eng::AudioSystem::Get().ClearHistory();
    AddRecord(m_Table, MusicA, QXSoundType::BGM, "MusicA", 0.8f);
    AddRecord(m_Table, MusicB, QXSoundType::BGM, "MusicB", 0.6f);
    AddRecord(m_Table, Click, QXSoundType::UI, "Click", 0.5f);
    AddRecord(m_Table, Pop, QXSoundType::Effect, "Pop", 0.4f);
    // The table is a member of the fixture and only lent to the holder, hence Clear and not
    // Destroy in TearDown.
    Module::SGT<QXSoundCategory>::Set(&m_Table);
    Module::SGT<QXSoundManager>::Create("SoundManager", true);
}

void SoundFixture::TearDown() {
    // The manager can be absent, as TearDown also runs when SetUp stopped at its assertion.
    if (QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance()) {
        manager->Clear();
    }
    Module::SGT<QXSoundManager>::Destroy();
    Module::SGT<QXSoundCategory>::Clear();
    ResourceTest::TearDown();
    eng::AudioSystem::Get().Close();
}

void SoundFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Four frames of 0.25 make one second on both clocks.
        eng::Frame::Step(FrameSeconds);
        eng::AudioSystem::Get().Update(static_cast<float>(FrameSeconds));
    }
}

std::vector<std::string> SoundFixture::TakePlayed() {
    std::vector<std::string> played;
    for (const eng::AudioSystem::Played& start : eng::AudioSystem::Get().History()) {
        char volume[16];
        std::snprintf(volume, sizeof(volume), "%.2f", start.m_Volume);
        std::string line = start.m_Clip;
        line += '@';
        line += volume;
        if (start.m_OneShot) {
            line += '*';
        }
        played.push_back(line);
    }
    // Emptying the history makes each call report only what started since the previous one.
    eng::AudioSystem::Get().ClearHistory();
    return played;
}
