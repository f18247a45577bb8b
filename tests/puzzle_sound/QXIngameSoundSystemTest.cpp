/*
 * Checks when the in-game sound system accepts, delays or refuses a sound. Requests by type pass
 * the checks for state, debug switch and replay interval and then reach the player by id, while
 * requests with a delay wait in a list that the frames count down. A recording subclass catches
 * the ids at the last step, and the tests move the clock in exact frames so that the limits can be
 * hit precisely. The last test uses the real class to check the player it creates.
 */
#include "puzzle/sound/QXIngameSoundSystem.h"
#include "app/single/SGT.h"
#include "app/sound/QXSoundDefines.h"
#include "app/sound/player/QXSoundMultiEffectPlayer.h"
#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "meta/property/QXGamePropertyData.h"
#include "tests/app_support/AppTest.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr uint32_t DragStart = 1182979;
constexpr uint32_t DragEnd = 1183235;
constexpr uint32_t Rotate = 1183491;
// Frames of an eighth of a second keep every clock value exact in binary.
constexpr double Frame = 0.125;

// Keeps the ids that reach the player instead of sounding them.
class RecordingSoundSystem : public QXIngameSoundSystem {
public:
    using QXIngameSoundSystem::PlaySound;
    // Both accepted types and delayed sounds that come due end in this overload, so overriding it
    // catches everything that would sound. The using declaration above is needed because an
    // override hides the base class's other PlaySound overloads.
    void PlaySound(uint32_t soundId) override { m_Played.push_back(soundId); }

    // Hands over the list and leaves an empty one, so each check sees just the sounds since the
    // previous check.
    std::vector<uint32_t> TakePlayed() { return std::exchange(m_Played, {}); }

private:
    std::vector<uint32_t> m_Played;
};

class QXIngameSoundSystemTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_Properties = Module::SGT<QXGamePropertyData>::Create("GamePropertyData", false);
        // Half a second is exactly four frames, which lets the tests land on the limit itself.
        m_Properties->m_SoundNextPlayDelayTime = 0.5f;
        m_Sounds = eng::Object::Create("IngameSoundSystem")->AddComponent<RecordingSoundSystem>();
    }
    void TearDown() override {
        // The time scale is global and one test sets it to 0. Restoring it here works even when
        // that test stops early at a failed assertion.
        QXTime::SetTimeScale(1.0f);
        AppTest::TearDown();
    }
    static void Frames(int count) { Steps(count, Frame); }

    QXGamePropertyData* m_Properties = nullptr;
    RecordingSoundSystem* m_Sounds = nullptr;
};

TEST(QXSoundDefinesTest, OnlyTheThreeTileSoundsHaveIds) {
    EXPECT_EQ(QXSoundDefines::GetIngameSoundID(QXIngameSoundType::Block_DragStart), DragStart);
    EXPECT_EQ(QXSoundDefines::GetIngameSoundID(QXIngameSoundType::Block_DragEnd), DragEnd);
    EXPECT_EQ(QXSoundDefines::GetIngameSoundID(QXIngameSoundType::Block_Rotate), Rotate);
    // Zero means no sound, and values outside the enum get it too instead of reading past a table.
    EXPECT_EQ(QXSoundDefines::GetIngameSoundID(QXIngameSoundType::None), 0u);
    EXPECT_EQ(QXSoundDefines::GetIngameSoundID(QXIngameSoundType::MaxCount), 0u);
    EXPECT_EQ(QXSoundDefines::GetIngameSoundID(static_cast<QXIngameSoundType>(-3)), 0u);
}

TEST_F(QXIngameSoundSystemTest, RefusesEverySoundItCannotOrMustNotPlay) {
    EXPECT_FALSE(m_Sounds->PlaySound(QXIngameSoundType::Block_DragStart)) << "not initialised";
    m_Sounds->Initialize();
    // Eight frames make one second, well past the interval, so the refusals below cannot come from
    // the replay limit.
    Frames(8);
    EXPECT_FALSE(m_Sounds->PlaySound(QXIngameSoundType::None));
    EXPECT_FALSE(m_Sounds->PlaySound(QXIngameSoundType::MaxCount));
    EXPECT_FALSE(m_Sounds->PlaySound(static_cast<QXIngameSoundType>(7)));
    m_Properties->m_DebugDisableSound = true;
    EXPECT_FALSE(m_Sounds->PlaySound(QXIngameSoundType::Block_Rotate));
    m_Properties->m_DebugDisableSound = false;
    // This is the same sound in the same frame as the refusal above. It plays because a refused
    // request does not start the interval.
    EXPECT_TRUE(m_Sounds->PlaySound(QXIngameSoundType::Block_Rotate));
    EXPECT_THAT(m_Sounds->TakePlayed(), ElementsAre(Rotate));
}

// The interval counts from initialisation too, and each sound keeps its own.
TEST_F(QXIngameSoundSystemTest, ASoundReplaysOnlyAfterStrictlyMoreThanTheInterval) {
    struct Step {
        int frames;
        QXIngameSoundType type;
        bool plays;
    };
    // With the clock at 0 on initialising, DragStart is refused at 0.5 and plays at 0.625. Rotate
    // plays at 0.75. At 1.125 DragStart is exactly 0.5 after its last play and is refused, and at
    // 1.25 the gap is 0.625 and it plays. Rotate is then exactly 0.5 after 0.75 and is refused.
    const Step steps[] = {
        {4, QXIngameSoundType::Block_DragStart, false}, // exactly the interval after initialising
        {1, QXIngameSoundType::Block_DragStart, true},  {1, QXIngameSoundType::Block_DragStart, false},
        {0, QXIngameSoundType::Block_Rotate, true},     // its own interval has long passed
        {3, QXIngameSoundType::Block_DragStart, false}, // exactly 0.5 s after its last play
        {0, QXIngameSoundType::Block_DragEnd, true},    {1, QXIngameSoundType::Block_DragStart, true},
        {0, QXIngameSoundType::Block_Rotate, false}, // exactly 0.5 s after its last play
    };
    m_Sounds->Initialize();
    std::vector<uint32_t> expected;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        Frames(steps[i].frames);
        EXPECT_EQ(m_Sounds->PlaySound(steps[i].type), steps[i].plays);
        if (steps[i].plays) {
            expected.push_back(QXSoundDefines::GetIngameSoundID(steps[i].type));
        }
    }
    EXPECT_EQ(m_Sounds->TakePlayed(), expected);
}

TEST_F(QXIngameSoundSystemTest, WithAZeroIntervalASoundReplaysInAnyLaterFrameButNotInTheSame) {
    m_Properties->m_SoundNextPlayDelayTime = 0.0f;
    m_Sounds->Initialize();
    // No time has passed since initialising, and 0 is not more than 0, so even a zero interval
    // refuses. The strict comparison is what limits a sound to one play per frame.
    EXPECT_FALSE(m_Sounds->PlaySound(QXIngameSoundType::Block_DragEnd));
    Frames(1);
    EXPECT_TRUE(m_Sounds->PlaySound(QXIngameSoundType::Block_DragEnd));
    EXPECT_FALSE(m_Sounds->PlaySound(QXIngameSoundType::Block_DragEnd));
    Frames(1);
    EXPECT_TRUE(m_Sounds->PlaySound(QXIngameSoundType::Block_DragEnd));
}

TEST_F(QXIngameSoundSystemTest, StoppedTimeRefusesReplaysAndHoldsDelayedSounds) {
    m_Sounds->Initialize();
    Frames(5);
    ASSERT_TRUE(m_Sounds->PlaySound(QXIngameSoundType::Block_Rotate));
    m_Sounds->PlaySound(DragEnd, 0.25f);
    QXTime::SetTimeScale(0.0f);
    // Forty frames are five seconds of unscaled time, far beyond both the interval and the delay,
    // so the result shows that both follow the scaled clock.
    Frames(40);
    EXPECT_FALSE(m_Sounds->PlaySound(QXIngameSoundType::Block_Rotate));
    EXPECT_THAT(m_Sounds->TakePlayed(), ElementsAre(Rotate));
    EXPECT_EQ(m_Sounds->DelaySoundCount(), 1u);

    QXTime::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_THAT(m_Sounds->TakePlayed(), ElementsAre(DragEnd));
    // Two frames have already passed since the scale returned to 1, so these three bring the time
    // since the last Rotate to 0.625, just over the interval.
    Frames(3);
    EXPECT_TRUE(m_Sounds->PlaySound(QXIngameSoundType::Block_Rotate));
}

TEST_F(QXIngameSoundSystemTest, DelayedSoundsFireInListOrderOnceTheirDelayHasPassed) {
    m_Sounds->Initialize();
    m_Sounds->PlaySound(Rotate, 0.0f);
    m_Sounds->PlaySound(DragStart, -1.0f);
    EXPECT_THAT(m_Sounds->TakePlayed(), ElementsAre(Rotate, DragStart)) << "no delay plays at once";
    EXPECT_EQ(m_Sounds->DelaySoundCount(), 0u);

    m_Sounds->PlaySound(DragEnd, 0.375f);
    m_Sounds->PlaySound(Rotate, 0.5f);
    // The list is not sorted by delay. After two frames DragStart is due at 0.25. The Rotate added
    // one frame later is due at 0.375 together with DragEnd, and DragEnd sounds first because it
    // joined first. A delay is over when it is reached exactly, unlike the replay interval, and
    // the two Rotates sound one frame apart, so delayed ids skip that interval.
    m_Sounds->PlaySound(DragStart, 0.25f);
    Frames(1);
    EXPECT_THAT(m_Sounds->TakePlayed(), IsEmpty());
    m_Sounds->PlaySound(Rotate, 0.25f); // joins a frame later, comes due with the first
    Frames(1);
    EXPECT_THAT(m_Sounds->TakePlayed(), ElementsAre(DragStart));
    Frames(1);
    EXPECT_THAT(m_Sounds->TakePlayed(), ElementsAre(DragEnd, Rotate));
    Frames(1);
    EXPECT_THAT(m_Sounds->TakePlayed(), ElementsAre(Rotate));
    EXPECT_EQ(m_Sounds->DelaySoundCount(), 0u);
}

TEST_F(QXIngameSoundSystemTest, PlaysThroughAForcedPlayerOnItsOwnObject) {
    QXIngameSoundSystem* real = eng::Object::Create("IngameSoundSystem")->AddComponent<QXIngameSoundSystem>();
    real->Initialize();
    QXSoundMultiEffectPlayer* player = real->GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(&player->GetObject(), &real->GetObject());
    EXPECT_TRUE(player->GetIsForcePlay()) << "the sound manager's limit does not apply";
    // Right after initialising, the whole cache of effect slots is idle and ready.
    EXPECT_EQ(player->IdleCount(), static_cast<std::size_t>(QXSoundMultiEffectPlayer::ms_CacheCount));
    Frames(5);
    EXPECT_TRUE(real->PlaySound(QXIngameSoundType::Block_DragEnd));
    EXPECT_EQ(player->GetSoundID(), DragEnd);

    real->Release();
    // Release drops the player and returns the system to its refusing state, so the old player
    // pointer must not be used from here on.
    EXPECT_EQ(real->GetPlayer(), nullptr);
    EXPECT_FALSE(real->PlaySound(QXIngameSoundType::Block_DragStart));
}

} // namespace
