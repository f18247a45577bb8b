/*
 * Pins down how QXSoundManager fades music, mutes, looks up clips, limits repeats and moves its
 * listener. Music runs on two sources that swap roles: BGMSource has the current track,
 * BGMSubSource the one fading out. Time moves only through Frames, so expected volumes follow from
 * the frame count: a fade lasts two seconds, or eight frames. The log keeps the volume at the
 * start, which is why fading music appears as 0.00.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "tests/app_sound/SoundFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SoundManagerTest : public SoundFixture {};

TEST_F(SoundManagerTest, MusicFadesInThenCrossFadesOverTwoSeconds) {
    Manager().PlayBGM("Sound/MusicA", 0.8f);
    eng::AudioSource* first = Manager().BGMSource();
    EXPECT_THAT(TakePlayed(), ElementsAre("MusicA@0.00"));
    EXPECT_EQ(first->Priority(), 50);

    // One second is half the fade, so the volume is half of 0.8.
    Frames(4);
    EXPECT_NEAR(first->Volume(), 0.4f, 1e-4);
    // Nine frames in total go one past the eight of the fade, so it has surely ended.
    Frames(5);
    EXPECT_NEAR(first->Volume(), 0.8f, 1e-4);
    EXPECT_TRUE(Manager().CurrBGM()->GetIsFadeDone());

    Manager().PlayBGM("Sound/MusicB", 0.6f);
    eng::AudioSource* second = Manager().BGMSource();
    ASSERT_NE(second, first);
    EXPECT_EQ(Manager().BGMSubSource(), first);
    EXPECT_THAT(TakePlayed(), ElementsAre("MusicB@0.00"));

    // Halfway through, the old track has dropped from 0.8 to 0.4 while the new one has risen from
    // 0 to 0.3.
    Frames(4);
    EXPECT_NEAR(first->Volume(), 0.4f, 1e-4);
    EXPECT_NEAR(second->Volume(), 0.3f, 1e-4);
    EXPECT_TRUE(first->IsPlaying());
    Frames(5);
    // Once faded out, the old source is stopped and its fade entry dropped.
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(Manager().FadeOutBGM().has_value());
    EXPECT_NEAR(second->Volume(), 0.6f, 1e-4);
    EXPECT_TRUE(Manager().IsPlayingBGM());
}

TEST_F(SoundManagerTest, TheCurrentMusicAgainDoesNothingEvenDuringAFade) {
    Manager().PlayBGM("Sound/MusicA", 0.8f);
    Frames(2);
    Manager().PlayBGM("Sound/MusicA", 0.8f);
    // A restart would have moved the running track into the fade-out slot.
    EXPECT_FALSE(Manager().FadeOutBGM().has_value());

    Manager().PlayBGM("Sound/MusicB", 0.6f);
    Frames(1);
    TakePlayed();
    Manager().PlayBGM("Sound/MusicB", 0.6f);
    EXPECT_THAT(TakePlayed(), IsEmpty());
    // The repeated request leaves the cross-fade as it was, with MusicA still on its way out.
    EXPECT_EQ(Manager().FadeOutBGM()->GetName(), "Sound/MusicA");
}

TEST_F(SoundManagerTest, ThreeQuickTracksStopTheFirstAndFadeTheSecondFromWhereItStood) {
    Manager().PlayBGM("Sound/MusicA", 0.8f);
    eng::AudioSource* sourceOfA = Manager().BGMSource();
    Frames(4);
    Manager().PlayBGM("Sound/MusicB", 0.6f);
    eng::AudioSource* sourceOfB = Manager().BGMSource();
    Frames(2); // B stands at a quarter of its volume
    // MusicC has no record in the fixture's table; PlayBGM works from the path and volume alone.
    Manager().PlayBGM("Sound/MusicC", 1.0f);

    // With two sources for three tracks, the oldest one has to give way: MusicA stops at once and
    // its source takes MusicC, while MusicB moves to the fade-out slot.
    EXPECT_EQ(Manager().BGMSource(), sourceOfA);
    EXPECT_EQ(Manager().BGMSubSource(), sourceOfB);
    EXPECT_EQ(sourceOfA->Clip()->Name(), "MusicC");
    EXPECT_TRUE(sourceOfA->IsPlaying());
    ASSERT_TRUE(Manager().FadeOutBGM().has_value());
    EXPECT_EQ(Manager().FadeOutBGM()->GetName(), "Sound/MusicB");
    // The fade-out starts from the level reached, 0.6 * 0.25 = 0.15, not from the full 0.6, so the
    // volume does not jump. Four frames later half of that is left, 0.075.
    EXPECT_NEAR(Manager().FadeOutBGM()->GetVolume(), 0.15f, 1e-4);
    Frames(4);
    EXPECT_NEAR(sourceOfB->Volume(), 0.075f, 1e-4);
    EXPECT_NEAR(sourceOfA->Volume(), 0.5f, 1e-4);
}

TEST_F(SoundManagerTest, StoppingByNameDropsTracksAtOnce) {
    struct Case {
        const char* name;
        const char* stopped;
        bool currentLeft;
        bool fadeLeft;
    };
    // In each case MusicB is current and MusicA is fading out. Stopping the current track ends
    // both, stopping the fading one spares the current, and a name that matches neither changes
    // nothing.
    const Case cases[] = {
        {"current stops the fade as well", "Sound/MusicB", false, false},
        {"the fading one alone", "Sound/MusicA", true, false},
        {"an unknown name", "Sound/MusicC", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is shared by the cases, so what the previous one left playing is stopped
        // first.
        Manager().StopBGM();
        Manager().PlayBGM("Sound/MusicA", 0.8f);
        Frames(1);
        Manager().PlayBGM("Sound/MusicB", 0.6f);
        Frames(1);
        Manager().StopBGM(c.stopped);
        EXPECT_EQ(Manager().CurrBGM().has_value(), c.currentLeft);
        EXPECT_EQ(Manager().FadeOutBGM().has_value(), c.fadeLeft);
        EXPECT_EQ(Manager().BGMSource()->IsPlaying(), c.currentLeft);
        EXPECT_EQ(Manager().BGMSubSource()->IsPlaying(), c.fadeLeft);
    }
}

TEST_F(SoundManagerTest, FadesStandStillWhileTheGameIsPaused) {
    Manager().PlayBGM("Sound/MusicA", 0.8f);
    Frames(2);
    // At scale zero frames still run but game time stands still, so only the first two count: 0.5
    // of 2 seconds gives 0.8 * 0.25 = 0.2.
    eng::Time::SetTimeScale(0.0);
    Frames(4);
    eng::Time::SetTimeScale(1.0);
    EXPECT_NEAR(Manager().BGMSource()->Volume(), 0.2f, 1e-4);
}

TEST_F(SoundManagerTest, MuteSwitchesSilenceTheirOwnSoundsOnly) {
    Manager().SetUIMute(true);
    Manager().PlayBGM("Sound/MusicA", 0.8f);
    Frames(9);
    Manager().PlayUIOneShot("Sound/Click", 0.5f);
    // The two zeros have different causes: the music is logged at the start of its fade, the click
    // is muted. The music then reaches its full 0.8.
    EXPECT_THAT(TakePlayed(), ElementsAre("MusicA@0.00", "Click@0.00*"));
    EXPECT_NEAR(Manager().BGMSource()->Volume(), 0.8f, 1e-4);

    Manager().SetUIMute(false);
    Manager().PlayUIOneShot("Sound/Click", 0.5f);
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));
    EXPECT_EQ(Manager().Audio2DSource()->Priority(), 150);

    Manager().SetBGMMute(true);
    Manager().PlayBGM("Sound/MusicB", 0.6f);
    EXPECT_THAT(TakePlayed(), ElementsAre("MusicB@0.00"));
    // Music is muted by a flag on both sources, not through the volume, so the fade goes on
    // underneath and stands at 0.3 after one second.
    EXPECT_TRUE(Manager().BGMSource()->Mute());
    EXPECT_TRUE(Manager().BGMSubSource()->Mute());
    Frames(4);
    EXPECT_NEAR(Manager().BGMSource()->Volume(), 0.3f, 1e-4);
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothingAndIsAskedForAgain) {
    Manager().PlayUIOneShot("Sound/Nothing", 1.0f);
    // A clip that cannot be found gives null on a direct request too, and does not disturb later
    // lookups.
    EXPECT_EQ(Manager().GetClip("Sound/Nothing"), nullptr);
    EXPECT_THAT(TakePlayed(), IsEmpty());
    EXPECT_NE(Manager().GetClip("Sound/Click"), nullptr);
}

TEST_F(SoundManagerTest, TheGuardRefusesAUidForOneSecondOfGameTime) {
    const QXSoundData* click = m_Table.Datas.Find(Click);
    EXPECT_FALSE(Manager().RegistPlaySound(nullptr));
    EXPECT_TRUE(Manager().RegistPlaySound(click));
    EXPECT_FALSE(Manager().RegistPlaySound(click));
    // The guard counts per UID, so Pop is accepted while Click is still refused.
    EXPECT_TRUE(Manager().RegistPlaySound(m_Table.Datas.Find(Pop)));
    // Three frames are 0.75 seconds and still too early; the fourth makes exactly one second,
    // which is enough.
    Frames(3);
    EXPECT_FALSE(Manager().RegistPlaySound(click));
    Frames(1);
    EXPECT_TRUE(Manager().RegistPlaySound(click));
}

TEST_F(SoundManagerTest, ClearDropsTheListenerAndTheMusic) {
    Manager().PlayBGM("Sound/MusicA", 0.8f);
    ASSERT_NE(Manager().ListenerObject(), nullptr);
    EXPECT_TRUE(Manager().ListenerObject()->KeepAcrossScenes());
    Manager().Clear();
    EXPECT_EQ(Manager().ListenerObject(), nullptr);
    EXPECT_FALSE(Manager().IsPlayingBGM());
    // After Clear a new request does not bring the music back, even once a frame has run.
    Manager().PlayBGM("Sound/MusicB", 0.6f);
    Frames(1);
    EXPECT_FALSE(Manager().IsPlayingBGM());
}

TEST_F(SoundManagerTest, TheCurrentTrackIsKnownByItsClipAndItsVolumeByItsPath) {
    EXPECT_FALSE(Manager().IsPlayBGM(Manager().GetClip("Sound/MusicA").get()));
    Manager().PlayBGM("Sound/MusicA", 0.8f);
    // The fade has to be over before the volume can be compared with the full 0.8.
    Frames(9);
    EXPECT_TRUE(Manager().IsPlayBGM(Manager().GetClip("Sound/MusicA").get()));
    EXPECT_FALSE(Manager().IsPlayBGM(Manager().GetClip("Sound/MusicB").get()));
    EXPECT_FALSE(Manager().IsPlayBGM(nullptr));

    EXPECT_NEAR(Manager().GetBGMVolume("Sound/MusicA"), 0.8f, 1e-4);
    EXPECT_EQ(Manager().GetBGMVolume("Sound/MusicB"), 0.0f);
    // The path is not the current track's, so this call changes nothing; only the next one reaches
    // the source.
    Manager().BGMVolume("Sound/MusicB", 0.1f);
    Manager().BGMVolume("Sound/MusicA", 0.3f);
    EXPECT_NEAR(Manager().BGMSource()->Volume(), 0.3f, 1e-4);
}

TEST_F(SoundManagerTest, TheListenerFollowsItsTarget) {
    eng::Object* target = eng::Object::Create("Target");
    target->GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    Manager().SetFollow(&target->GetTransform());
    Manager().UpdateListenerPosition();
    EXPECT_EQ(Manager().ListenerTransform()->Position(), glm::vec3(3.0f, 4.0f, 0.0f));

    eng::DestroyNow(target);
    // With its target gone, the listener stays at the last position and does not jump back to the
    // origin.
    Manager().UpdateListenerPosition();
    EXPECT_EQ(Manager().ListenerTransform()->Position(), glm::vec3(3.0f, 4.0f, 0.0f));
}

} // namespace
