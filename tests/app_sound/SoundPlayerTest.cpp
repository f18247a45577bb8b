/*
 * Covers the components that start sounds through the manager, by sound id or, for QXAudioPlayer,
 * by clip path. A play by id needs a record of a kind the player accepts, and the manager's guard
 * must let the UID through. As that guard lasts one second of game time, tests run frames between
 * plays or force the player. In the log a star marks a one-shot; pooled players and music start
 * without it.
 */
#include "app/sound/player/QXAudioPlayer.h"
#include "app/sound/player/QXSoundBGMPlayer.h"
#include "app/sound/player/QXSoundEffectPlayer.h"
#include "app/sound/player/QXSoundMultiEffectPlayer.h"
#include "app/sound/player/QXSoundRandomPlayer.h"
#include "app/sound/player/QXSoundUIPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "tests/app_sound/SoundFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SoundPlayerTest : public SoundFixture {
protected:
    // The engine object owns the player, so the reference is good only as long as that object
    // lives. Players that get their sound later are made with UID 0.
    template <typename T> static T& NewPlayer(uint32_t uid) {
        T& player = *eng::Object::Create("Player")->AddComponent<T>();
        player.SetSoundID(uid);
        return player;
    }
    // Frames enough for the guard of every UID to run out.
    static void PastTheGuard() { Frames(5); }
};

TEST_F(SoundPlayerTest, EachKindPlaysTheRecordsOfItsKindItsOwnWay) {
    using Make = std::function<QXSoundPlayer&(uint32_t)>;
    const Make bgm = [](uint32_t uid) -> QXSoundPlayer& { return NewPlayer<QXSoundBGMPlayer>(uid); };
    const Make effect = [](uint32_t uid) -> QXSoundPlayer& { return NewPlayer<QXSoundEffectPlayer>(uid); };
    const Make pooled = [](uint32_t uid) -> QXSoundPlayer& {
        return NewPlayer<QXSoundMultiEffectPlayer>(uid);
    };
    const Make ui = [](uint32_t uid) -> QXSoundPlayer& { return NewPlayer<QXSoundUIPlayer>(uid); };
    // This player picks from its own list, so the UID goes in through AddSound and not through
    // SetSoundID.
    const Make random = [](uint32_t uid) -> QXSoundPlayer& {
        auto& player = NewPlayer<QXSoundRandomPlayer>(0);
        player.AddSound(uid);
        return player;
    };
    struct Case {
        const char* name;
        const Make* make;
        uint32_t uid;
        std::vector<std::string> played;
    };
    // The music player refuses an interface sound and the effect player does too, while the pooled
    // and interface players accept both effects and interface sounds. The pooled player's entries
    // have no star because it plays on sources of its own.
    const Case cases[] = {
        {"music player, music", &bgm, MusicA, {"MusicA@0.00"}},
        {"music player, interface sound", &bgm, Click, {}},
        {"effect player, effect", &effect, Pop, {"Pop@0.40*"}},
        {"effect player, interface sound", &effect, Click, {}},
        {"pooled player, effect", &pooled, Pop, {"Pop@0.40"}},
        {"pooled player, interface sound", &pooled, Click, {"Click@0.50"}},
        {"interface player, interface sound", &ui, Click, {"Click@0.50*"}},
        {"interface player, effect", &ui, Pop, {"Pop@0.40*"}},
        {"random player, interface sound", &random, Click, {"Click@0.50*"}},
        {"a UID without a record", &ui, Missing, {}},
        {"a pooled player and a UID without a record", &pooled, Missing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share the manager and repeat UIDs. Music left running, a guard still closed or old
        // log entries would spoil the next result.
        Manager().StopBGM();
        PastTheGuard();
        TakePlayed();
        (*c.make)(c.uid).Play();
        EXPECT_EQ(TakePlayed(), c.played);
    }
}

TEST_F(SoundPlayerTest, BeforeTheSoundTableIsLoadedNothingPlays) {
    Module::SGT<QXSoundCategory>::Clear();
    NewPlayer<QXSoundUIPlayer>(Click).Play();
    auto& forced = NewPlayer<QXSoundMultiEffectPlayer>(Pop);
    // Forcing lifts the guard, but a play still needs the record for its clip and volume.
    forced.SetIsForcePlay(true);
    forced.Play();
    EXPECT_THAT(TakePlayed(), IsEmpty());
}

TEST_F(SoundPlayerTest, AUidStartsOncePerSecondUnlessThePlayerIsForced) {
    auto& first = NewPlayer<QXSoundUIPlayer>(Click);
    auto& second = NewPlayer<QXSoundUIPlayer>(Click);
    first.Play();
    // The guard goes by UID and not by player, so the second player is refused because of the
    // first.
    second.Play();
    Frames(1);
    first.Play();
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));
    // Together with the frame above this makes one second, and the UID is free again for either
    // player.
    Frames(3);
    second.Play();
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));

    auto& forced = NewPlayer<QXSoundMultiEffectPlayer>(Pop);
    forced.SetIsForcePlay(true);
    forced.Play();
    // Of three forced plays two are logged: this one falls in the same frame as the one before and
    // is dropped, while the next is accepted only 0.25 seconds later.
    forced.Play();
    Frames(1);
    forced.Play();
    EXPECT_THAT(TakePlayed(), ElementsAre("Pop@0.40", "Pop@0.40"));
}

TEST_F(SoundPlayerTest, MutedInterfaceSoundsPlayAtNoVolumeOnEveryEffectPlayer) {
    Manager().SetUIMute(true);
    NewPlayer<QXSoundUIPlayer>(Click).Play();
    NewPlayer<QXSoundEffectPlayer>(Pop).Play();
    // The pooled player uses the same UID as the effect player above, so the guard has to run out
    // first.
    PastTheGuard();
    NewPlayer<QXSoundMultiEffectPlayer>(Pop).Play();
    NewPlayer<QXSoundBGMPlayer>(MusicA).Play();
    Frames(9);
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.00*", "Pop@0.00*", "Pop@0.00", "MusicA@0.00"));
    // The music was logged at 0.00 only because its fade began there; the interface mute does not
    // hold it down.
    EXPECT_NEAR(Manager().BGMSource()->Volume(), 0.8f, 1e-4);
}

TEST_F(SoundPlayerTest, TheMusicPlayerSteersItsTrackThroughTheManager) {
    auto& player = NewPlayer<QXSoundBGMPlayer>(MusicA);
    // Before its track plays, the player reports no volume.
    EXPECT_EQ(player.GetVolume(), 0.0f);
    player.Play();
    Frames(4);
    // The player reports the faded level, half of 0.8 after one second, not the volume in the
    // record.
    EXPECT_NEAR(player.GetVolume(), 0.4f, 1e-4);
    EXPECT_TRUE(player.IsPlaying());
    player.Pause();
    // The pause shows on the manager's music source, which is the one the player controls.
    EXPECT_TRUE(Manager().BGMSource()->IsPaused());
    player.Resume();
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(Manager().CurrBGM().has_value());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundPlayerTest, APooledPlayerGrowsPastItsCacheAndReturnsOneSourcePerFrame) {
    constexpr uint32_t first = 400;
    // One sound more than the cache holds forces the pool to grow.
    constexpr int overlapping = QXSoundMultiEffectPlayer::ms_CacheCount + 1;
    for (int i = 0; i < overlapping; ++i) {
        auto record = std::make_unique<QXSoundData>();
        // Each play needs a UID of its own, because even a forced player starts the same UID only
        // once per frame.
        record->UID = first + static_cast<uint32_t>(i);
        record->SoundType = QXSoundType::Effect;
        record->SoundClip = "Sound/Pop";
        record->Volume = 0.4f;
        m_Table.Datas.Add(record->UID, std::move(record));
    }
    auto& player = NewPlayer<QXSoundMultiEffectPlayer>(0);
    player.SetIsForcePlay(true);
    player.Caching();
    // Caching again must not add sources: the idle count stays at the cache size.
    player.Caching();
    EXPECT_EQ(player.IdleCount(), size_t(QXSoundMultiEffectPlayer::ms_CacheCount));

    for (int i = 0; i < overlapping; ++i) {
        player.SetSoundID(first + static_cast<uint32_t>(i));
        player.Play();
    }
    EXPECT_EQ(TakePlayed().size(), size_t(overlapping));
    EXPECT_EQ(player.BusyCount(), size_t(overlapping));
    EXPECT_EQ(player.IdleCount(), 0u);

    Frames(2); // the clip lasts two frames
    // All the clips were started together, yet none of their sources is back yet. From the next
    // frame on they return one at a time, so two frames later two are idle.
    EXPECT_EQ(player.BusyCount(), size_t(overlapping));
    Frames(1);
    EXPECT_EQ(player.BusyCount(), size_t(overlapping - 1));
    Frames(1);
    EXPECT_EQ(player.BusyCount(), size_t(overlapping - 2));
    EXPECT_EQ(player.IdleCount(), 2u);
}

TEST_F(SoundPlayerTest, TheDeveloperSwitchesPlayAndClearThePool) {
    auto& player = NewPlayer<QXSoundMultiEffectPlayer>(0);
    player.SetIsForcePlay(true);
    // The two lists go together by index. The next frame plays the ids whose switch is on and
    // turns those switches off; Missing stays untouched, as its switch is off.
    player.PlayID() = {int(Pop), int(Click), int(Missing)};
    player.PlayButton() = {true, true, false};
    Frames(1);
    EXPECT_THAT(TakePlayed(), ElementsAre("Pop@0.40", "Click@0.50"));
    EXPECT_THAT(player.PlayButton(), ElementsAre(false, false, false));

    player.ClearSwitch() = true;
    Frames(1);
    EXPECT_FALSE(player.ClearSwitch());
    // Clearing the pool also removes the audio sources from the player's object.
    EXPECT_EQ(player.GetComponent<eng::AudioSource>(), nullptr);
}

TEST_F(SoundPlayerTest, TheRandomPlayerNeverRepeatsASoundBackToBack) {
    auto& player = NewPlayer<QXSoundRandomPlayer>(0);
    player.SetIsForcePlay(true);
    // The test keeps its own share of the list, so the write through it further down reaches the
    // player.
    auto list = std::make_shared<QXSoundRandomPlayer::SoundList>(QXSoundRandomPlayer::SoundList{Click, Pop});
    player.SetSoundList(list);
    // Zero is not in the list, so the first pick passes whichever sound it is. With two entries
    // the picks then have to alternate.
    uint32_t previous = 0;
    for (int i = 0; i < 8; ++i) {
        player.Play();
        EXPECT_NE(player.GetSoundID(), previous);
        previous = player.GetSoundID();
        Frames(1);
    }
    EXPECT_EQ(TakePlayed().size(), 8u);

    // A list of nothing but the current sound plays that sound again.
    *list = {previous, previous};
    Frames(1);
    player.Play();
    EXPECT_EQ(player.GetSoundID(), previous);
    EXPECT_EQ(TakePlayed().size(), 1u);

    // After Clear there is nothing left to pick, so the play starts nothing.
    player.Clear();
    Frames(1);
    player.Play();
    EXPECT_THAT(TakePlayed(), IsEmpty());
}

} // namespace

namespace {

TEST_F(SoundPlayerTest, APlayerFromATemplateTakesItsUidFromTheDecimalText) {
    struct Case {
        const char* path;
        uint32_t uid;
        std::vector<std::string> played;
    };
    // A template whose text gives no valid id yields UID 0, for which there is no record, so the
    // player exists but stays silent.
    const Case cases[] = {
        {"Prefab/ClickButton", Click, {"Click@0.50*"}},
        {"Prefab/BrokenButton", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto source = eng::Resources::Load<eng::ObjectTemplate>(c.path);
        ASSERT_NE(source, nullptr);
        auto* player = eng::Instantiate(*source)->GetComponent<QXSoundUIPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->GetSoundID(), c.uid);
        player->Play();
        EXPECT_EQ(TakePlayed(), c.played);
    }
}

TEST_F(SoundPlayerTest, APositionalPlayWaitsForTheListenerAndPausesOutOfRange) {
    eng::Object* speaker = eng::Object::Create("Speaker");
    auto* player = speaker->AddComponent<QXAudioPlayer>();
    speaker->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    eng::Transform& listener = Manager().ListenerObject()->GetTransform();

    // The last argument is the range, 5, and the speaker stands at x = 10. A listener at 8 is 2
    // away and starts the clip, at 0 it is 10 away and pauses it, and at 9 it is 1 away and lets
    // it go on.
    player->PlayClip("Sound/MusicA", true, 0.5f, false, 1.0f, 5.0f);
    Frames(2);
    EXPECT_THAT(TakePlayed(), IsEmpty());
    EXPECT_FALSE(player->IsRangePlaying());

    listener.SetPosition({8.0f, 0.0f, 0.0f});
    // Distance is checked as frames run, so each move of the listener needs a frame before it
    // shows.
    Frames(1);
    EXPECT_THAT(TakePlayed(), ElementsAre("MusicA@0.50"));
    EXPECT_TRUE(player->IsRangePlaying());
    EXPECT_EQ(player->Source()->MaxDistance(), 5.0f);

    listener.SetPosition({0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(player->Source()->IsPaused());
    listener.SetPosition({9.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(player->Source()->IsPlaying());

    // Stopping needs no frame: the source and the range state change at once.
    player->StopClip();
    EXPECT_FALSE(player->Source()->IsPlaying());
    EXPECT_FALSE(player->IsRangePlaying());
}

} // namespace
