/*
 * Drives the common, error, toast and rating popups through taps, the back key and time, and
 * checks their texts, sounds, fades and answers. Answers are collected in m_Answers, or counted by
 * a callback where the popup is opened through QXPopupUtils. Two rules recur: a popup answers once
 * however often it is pressed, and one that takes the back key keeps it from older receivers. A
 * toast differs in that it leaves the key alone and closes by itself.
 */
#include "screens/popup/QXPopupUtils.h"
#include "screens/popup/QXPopup_AppEvaluateRequest.h"
#include "screens/popup/QXPopup_Common.h"
#include "screens/popup/QXPopup_CommonAutoHide.h"
#include "screens/popup/QXPopup_Error.h"
#include "tests/screens_popup/PopupKindsFixture.h"
#include "toolkit/core/Panel.h"
#include "toolkit/widgets/Label.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Type = QXPopupType;
using Group = QXCommonPopupType;
using Answers = std::vector<std::string>;
using ::testing::Contains;
using ::testing::Not;

constexpr const char* kClose = "Window/Buttons/Close/Close";
constexpr const char* kOk = "Window/Buttons/Confirm/OK";
constexpr const char* kYes = "Window/Buttons/YesNo/Yes";
constexpr const char* kNo = "Window/Buttons/YesNo/No";

// A receiver older than every popup: it hears the back keys no popup takes.
class OlderReceiver : public QXInputEventReciver {
public:
    bool OnInputEvent(EventCode) override {
        ++m_Heard;
        return true;
    }
    int m_Heard = 0;
};

class MessagePopupsTest : public PopupKindsTest {
protected:
    bool OpenCommon(Group group, bool muteYesSound = false) {
        return m_Manager->OpenPopup(
            Answered(std::make_shared<QXPopup_Common::Data>(group, "Notice", "Start again?", muteYesSound)));
    }
    std::string Text(Type type, const char* path) const {
        return Part(type, path).GetComponent<tk::Label>()->Text();
    }
    // The panel's alpha tells how far the toast's fade has come: 0 is invisible, 1 is full.
    float ToastAlpha() const {
        return Part(Type::CommonAutoHide, "Position/Fade").GetComponent<tk::Panel>()->Alpha();
    }
};

TEST_F(MessagePopupsTest, ACommonPopupShowsItsTextsAndOnlyTheButtonsOfItsGroup) {
    // The order must match the numeric values of Group, because the index is compared with the
    // group cast to int.
    const char* groups[] = {"Window/Buttons/Close", "Window/Buttons/Confirm", "Window/Buttons/YesNo"};
    for (const Group group : {Group::Close, Group::Confirm, Group::YesNo}) {
        SCOPED_TRACE(static_cast<int>(group));
        ASSERT_TRUE(OpenCommon(group));
        EXPECT_EQ(Text(Type::Common, "Window/Title"), "Notice");
        EXPECT_EQ(Text(Type::Common, "Window/Text"), "Start again?");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Part(Type::Common, groups[i]).ActiveSelf(), i == static_cast<int>(group)) << groups[i];
        }
        EXPECT_EQ(Text(Type::Common, "Window/Buttons/YesNo/Yes/Label"), "text 794114")
            << "its words come from the data set";
        Popup(Type::Common)->CloseNoResponse();
    }
}

TEST_F(MessagePopupsTest, EachButtonOfTheCommonPopupGivesItsAnswerOnceAndThenNone) {
    struct Case {
        Group group;
        const char* button;
        const char* answer;
    };
    const Case cases[] = {{Group::Close, kClose, "cancel"},
                          {Group::Confirm, kOk, "confirm"},
                          {Group::YesNo, kYes, "confirm"},
                          {Group::YesNo, kNo, "cancel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        m_Answers.clear();
        ASSERT_TRUE(OpenCommon(c.group));
        Seconds(1.0);
        Tap(Type::Common, c.button);
        // The second tap falls into the closing phase and must not answer again.
        Tap(Type::Common, c.button);
        Seconds(1.0);
        EXPECT_EQ(m_Answers, Answers{c.answer});
        EXPECT_FALSE(m_Manager->IsShowPopup(Type::Common));
        // Once the popup is closed, neither the key nor its button may add to the answers.
        BackKey();
        Tap(Type::Common, c.button);
        EXPECT_EQ(m_Answers, Answers{c.answer});
    }
}

TEST_F(MessagePopupsTest, TheBackKeyOfACommonPopupWaitsForItsOpenAndAnswersForItsGroup) {
    OlderReceiver older;
    m_Helper->AddLast(&older);
    // The key gives the answer of the group's own way out: a popup with only an OK confirms, the
    // other two cancel.
    const std::pair<Group, const char*> cases[] = {
        {Group::Close, "cancel"}, {Group::Confirm, "confirm"}, {Group::YesNo, "cancel"}};
    for (const auto& [group, answer] : cases) {
        SCOPED_TRACE(answer);
        m_Answers.clear();
        ASSERT_TRUE(OpenCommon(group));
        // After two frames the popup is still opening. A key pressed now is consumed without
        // effect and is not remembered, so a second press is needed after the opening.
        Frames(2);
        BackKey();
        EXPECT_EQ(older.m_Heard, 0) << "during the open";
        Seconds(1.0);
        EXPECT_TRUE(m_Answers.empty()) << "taken and ignored while it opens";
        EXPECT_TRUE(m_Manager->IsShowPopup(Type::Common));
        BackKey();
        Seconds(1.0);
        EXPECT_EQ(m_Answers, Answers{answer});
    }
    EXPECT_EQ(older.m_Heard, 0);
    // With no popup left to take it, the key reaches the older receiver, which proves that the
    // receiver was listening all along.
    BackKey();
    EXPECT_EQ(older.m_Heard, 1) << "a closed popup takes no key";
    m_Helper->Remove(&older);
}

TEST_F(MessagePopupsTest, APopupSoundsOnOpeningAndItsYesClicksUnlessTheRequestMutesIt) {
    for (const bool mute : {false, true}) {
        SCOPED_TRACE(mute ? "muted" : "sounding");
        ASSERT_TRUE(OpenCommon(Group::YesNo, mute));
        // Taking the sounds also empties the record, so the check after the tap sees only what
        // came later.
        EXPECT_THAT(TakeSounds(), Contains("UI_PopupOpen"));
        Seconds(1.0);
        Tap(Type::Common, kYes);
        if (mute) {
            EXPECT_THAT(TakeSounds(), Not(Contains("UI_ButtonClick")));
        } else {
            EXPECT_THAT(TakeSounds(), Contains("UI_ButtonClick"));
        }
        Seconds(1.0);
    }
    ASSERT_TRUE(OpenCommon(Group::YesNo));
    Seconds(1.0);
    // Discards the sounds of the opening, so that the closing sound below belongs to the tap on
    // no.
    TakeSounds();
    Tap(Type::Common, kNo);
    EXPECT_THAT(TakeSounds(), Contains("UI_PopupClose"));
}

TEST_F(MessagePopupsTest, AnErrorAnswersItsOneCallbackForItsButtonAndForTheBackKey) {
    int answers = 0;
    // The wait is part of the helper because a back key pressed during the opening would be
    // ignored. The count runs on across both openings: 1 after the double tap, 2 after the double
    // back key.
    const auto open = [&] {
        ASSERT_TRUE(QXPopupUtils::OpenErrorPopup("Notice", "Try again.", [&](QXPopupData&) { ++answers; }));
        Seconds(1.0);
    };
    open();
    EXPECT_EQ(Text(Type::Error, "Window/Text"), "Try again.");
    Tap(Type::Error, "Window/OK");
    Tap(Type::Error, "Window/OK");
    EXPECT_EQ(answers, 1);
    open();
    BackKey();
    BackKey();
    Seconds(1.0);
    EXPECT_EQ(answers, 2);
}

TEST_F(MessagePopupsTest, AToastFadesInStaysFullAndFadesOutThenAnswersCancelWithoutTakingTheBackKey) {
    OlderReceiver older;
    m_Helper->AddLast(&older);
    ASSERT_TRUE(m_Manager->OpenPopup(
        Answered(std::make_shared<QXPopup_CommonAutoHide::Data>(glm::vec3(0.0f, -300.0f, 0.0f), "Saved"))));
    EXPECT_EQ(Text(Type::CommonAutoHide, "Position/Fade/Text"), "Saved");
    EXPECT_EQ(Part(Type::CommonAutoHide, "Position").GetTransform().LocalPosition(),
              glm::vec3(0.0f, -300.0f, 0.0f));
    // A toast is not registered for input at all, so the back key goes straight to the older
    // receiver.
    EXPECT_FALSE(m_Helper->Contains(Popup(Type::CommonAutoHide)));
    BackKey();
    EXPECT_EQ(older.m_Heard, 1);

    // The waits add up on one clock: the toast fades in over 0.5 s, stays full until 1.5 s and
    // fades out over 3 s. The checks fall at 0.25, 0.6, 1.4 and 3.0 s, where half the fade-out has
    // passed; at 4.3 s it is still shown, and at 4.6 s it is gone, just past its end at 4.5 s.
    Seconds(0.25);
    EXPECT_NEAR(ToastAlpha(), 0.5f, 0.05f) << "half way in";
    Seconds(0.35);
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f) << "full until 1.5 s after opening";
    Seconds(1.6);
    EXPECT_NEAR(ToastAlpha(), 0.5f, 0.05f) << "half way out of a 3 s fade";
    Seconds(1.3);
    EXPECT_TRUE(m_Answers.empty());
    EXPECT_TRUE(m_Manager->IsShowPopup(Type::CommonAutoHide));
    Seconds(0.3);
    EXPECT_FALSE(m_Manager->IsShowPopup(Type::CommonAutoHide));
    EXPECT_EQ(m_Answers, Answers{"cancel"});
    m_Helper->Remove(&older);
}

TEST_F(MessagePopupsTest, AToastReplacedInItsFadeOutStartsAgainWhileOneNotReplacedStays) {
    QXPopupUtils::ShowToast("first", glm::vec3(0.0f), false);
    // One second into the fade-out, which puts the alpha near two thirds.
    Seconds(2.5);
    ASSERT_LT(ToastAlpha(), 0.9f) << "fading out";
    // The last argument asks for replacement: true swaps the text and restarts the clock, while
    // false leaves a toast that is already showing untouched.
    QXPopupUtils::ShowToast("second", glm::vec3(0.0f), true);
    EXPECT_EQ(Text(Type::CommonAutoHide, "Position/Fade/Text"), "second");
    Frames(1);
    EXPECT_LT(ToastAlpha(), 0.1f) << "it fades in again";
    Seconds(1.3);
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
    QXPopupUtils::ShowToast("third", glm::vec3(0.0f), false);
    EXPECT_EQ(Text(Type::CommonAutoHide, "Position/Fade/Text"), "second") << "a toast shown stays";
    // Brings the second toast to 3.0 s of its own clock, half way through its fade-out. Had the
    // third call restarted it, the alpha would still be full here.
    Seconds(1.7);
    EXPECT_NEAR(ToastAlpha(), 0.5f, 0.05f) << "its own 1.5 s, then half its fade-out";
    Seconds(1.6);
    EXPECT_FALSE(m_Manager->IsShowPopup(Type::CommonAutoHide));
    EXPECT_TRUE(m_Log.empty());
}

} // namespace

namespace {

using Show = QXOptionDefines::AppEvaluateShowType;

TEST_F(MessagePopupsTest, TheRatingRequestAnswersWithThePlayersChoiceOnceAndKeepsTheBackKey) {
    OlderReceiver older;
    m_Helper->AddLast(&older);
    struct Case {
        const char* button;
        const char* answer;
        Show choice;
    };
    // Later and NoThanks both answer "cancel"; only the choice written into the request tells them
    // apart.
    const Case cases[] = {{"Window/RateNow", "confirm", Show::FirstShow},
                          {"Window/Later", "cancel", Show::AfterShow},
                          {"Window/NoThanks", "cancel", Show::DontShow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        m_Answers.clear();
        // Kept in a variable because the popup writes the player's choice into the request, which
        // is read after closing.
        const auto request = Answered(std::make_shared<QXPopup_AppEvaluateRequest::Data>());
        ASSERT_TRUE(m_Manager->OpenPopup(request));
        Frames(2);
        // One press during the opening and one after it: both are consumed, and neither closes the
        // popup.
        BackKey();
        Seconds(1.0);
        BackKey();
        EXPECT_TRUE(m_Manager->IsShowPopup(Type::AppEvaluateRequest)) << "only a button leaves it";
        Tap(Type::AppEvaluateRequest, c.button);
        // The other buttons while it closes change nothing.
        Tap(Type::AppEvaluateRequest, "Window/Later");
        Tap(Type::AppEvaluateRequest, "Window/RateNow");
        Seconds(1.0);
        EXPECT_EQ(m_Answers, Answers{c.answer});
        EXPECT_EQ(request->o_AppEvaluateShowType, c.choice);
    }
    // None of the six back keys got past the popup.
    EXPECT_EQ(older.m_Heard, 0);
    m_Helper->Remove(&older);
}

} // namespace
