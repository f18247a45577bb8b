#pragma once

#include "app/single/SGT.h"
#include "app/sound/QXSoundCategory.h"
#include "app/sound/QXSoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "tests/app_support/ResourceTest.h"

#include <cstdint>
#include <string>
#include <vector>

// A headless sound manager over a small sound table of our own clips under
// data/assets. Frames advance the game clock and the audio clocks together, as
// the program's loop does.
class SoundFixture : public ResourceTest {
protected:
    static constexpr uint32_t MusicA = 100;
    static constexpr uint32_t MusicB = 101;
    static constexpr uint32_t Click = 200;
    static constexpr uint32_t Pop = 300;
    static constexpr uint32_t Missing = 999;
    static constexpr double FrameSeconds = 0.25;

    void SetUp() override;
    void TearDown() override;

    QXSoundManager& Manager() { return *Module::SGT<QXSoundManager>::Instance(); }
    static void Frames(int count);
    // The starts recorded since the last call, as "clip@volume" with a "*" for
    // one-shots; volumes to two places.
    std::vector<std::string> TakePlayed();

    QXSoundCategory m_Table;
};
