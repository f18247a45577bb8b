/*
 * Checks that QXUISound plays on the notification its trigger selects, and when it stays silent.
 * Each test builds an element with NewSound, calls its handlers directly and compares the log that
 * TakePlayed returns and empties. Where an element has to play twice, a frame is run in between,
 * because a second play in the same frame is dropped.
 */
#include "app/sound/QXUISound.h"

#include "tests/app_sound/SoundFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Trigger = QXUISound::Trigger;

class UISoundTest : public SoundFixture {
protected:
    // Set in the template: the element starts inactive, so its id is read when it first shows.
    QXUISound& NewSound(Trigger trigger, const std::string& uid) {
        eng::Object* object = eng::Object::Create("Button");
        object->SetActive(false);
        auto* sound = object->AddComponent<QXUISound>();
        // Both fields have to be set before SetActive(true), since that call reads the id and,
        // with the OnEnable trigger, already plays the sound.
        sound->SaveSoundID = uid;
        sound->trigger = trigger;
        object->SetActive(true);
        return *sound;
    }
};

TEST_F(UISoundTest, EachTriggerPlaysOnItsOwnNotificationOnly) {
    using Poke = std::function<void(QXUISound&)>;
    const Poke click = [](QXUISound& s) { s.OnClick(); };
    const Poke press = [](QXUISound& s) { s.OnPress(true); };
    const Poke release = [](QXUISound& s) { s.OnPress(false); };
    const Poke over = [](QXUISound& s) { s.OnHover(true); };
    const Poke out = [](QXUISound& s) { s.OnHover(false); };
    const Poke hide = [](QXUISound& s) { s.GetObject().SetActive(false); };
    const Poke custom = [](QXUISound& s) { s.Play(); };
    struct Case {
        Trigger trigger;
        const Poke* poke;
        bool plays;
    };
    // OnEnable is listed only with a notification that must stay silent; its playing case has a
    // test of its own.
    const Case cases[] = {
        {Trigger::OnClick, &click, true},     {Trigger::OnClick, &press, false},
        {Trigger::OnPress, &press, true},     {Trigger::OnPress, &click, false},
        {Trigger::OnRelease, &release, true}, {Trigger::OnRelease, &press, false},
        {Trigger::OnMouseOver, &over, true},  {Trigger::OnMouseOver, &out, false},
        {Trigger::OnMouseOut, &out, true},    {Trigger::OnMouseOut, &over, false},
        {Trigger::OnDisable, &hide, true},    {Trigger::OnEnable, &hide, false},
        {Trigger::Custom, &custom, true},     {Trigger::Custom, &click, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trigger " << static_cast<int>(c.trigger));
        QXUISound& sound = NewSound(c.trigger, std::to_string(Click));
        // With OnEnable, building the element has already played a sound. The frame and the
        // emptied log make sure that only the poke below is counted.
        Frames(1);
        TakePlayed();
        (*c.poke)(sound);
        // The text reads as clip Click at its record's volume of 0.5, started as a one-shot.
        EXPECT_EQ(TakePlayed(),
                  c.plays ? std::vector<std::string>{"Click@0.50*"} : std::vector<std::string>{});
    }
}

TEST_F(UISoundTest, AnElementThatAppearsPlaysOnItsEnable) {
    NewSound(Trigger::OnEnable, std::to_string(Click));
    // No handler is called here: the activation inside NewSound is what plays.
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));
}

TEST_F(UISoundTest, APressPlaysOnceUntilItsRelease) {
    QXUISound& sound = NewSound(Trigger::OnPress, std::to_string(Click));
    sound.OnPress(true);
    Frames(1);
    // A frame has passed, so the one-play-per-frame rule is not what silences this press; the
    // missing release is. The click is ignored because the trigger is OnPress.
    sound.OnPress(true);
    sound.OnClick();
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));
    sound.OnPress(false);
    Frames(1);
    sound.OnPress(true);
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));
}

TEST_F(UISoundTest, TwoPlaysInOneFramePlayOnce) {
    QXUISound& sound = NewSound(Trigger::Custom, std::to_string(Click));
    sound.Play();
    sound.Play();
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));
    Frames(1);
    sound.Play();
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));
}

TEST_F(UISoundTest, AnElementStaysSilentWhenSwitchedOffMutedOrWithoutARecord) {
    QXUISound& off = NewSound(Trigger::OnClick, std::to_string(Click));
    off.SetEnabled(false);
    off.OnClick();
    // Neither an id without a record nor a text that is not a plain number may start anything.
    NewSound(Trigger::OnClick, std::to_string(Missing)).OnClick();
    NewSound(Trigger::OnClick, "12ab").OnClick();
    EXPECT_THAT(TakePlayed(), IsEmpty());

    Manager().SetUIMute(true);
    Frames(1);
    NewSound(Trigger::OnClick, std::to_string(Click)).OnClick();
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.00*")) << "muted effects play silently";
}

TEST_F(UISoundTest, ARecordOnceFoundStaysWhenTheIdChanges) {
    QXUISound& sound = NewSound(Trigger::Custom, std::to_string(Click));
    sound.SetSoundID(Pop);
    sound.Play();
    EXPECT_THAT(TakePlayed(), ElementsAre("Click@0.50*"));
}

} // namespace
