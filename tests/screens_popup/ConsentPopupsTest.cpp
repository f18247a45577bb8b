/*
 * Drives the consent, terms and exit popups as a player would, with taps, the back key and elapsed
 * time, and checks which answer arrives and how often. Requests pass through Answered, after which
 * the outcome shows up in m_Answers as "confirm" or "cancel". Quitting goes through a replaceable
 * hook, so the quit tests count calls while the process runs on. Many steps wait a second because
 * popups take time to open and close, and input during those phases is treated differently. The
 * last test opens several popup kinds in turn to see who takes an early back key.
 */
#include "app/sound/QXUISound.h"
#include "meta/option/QXGDPRLocalData.h"
#include "platform/system/QXSystemInfo.h"
#include "screens/popup/QXPopupUtils.h"
#include "screens/popup/QXPopup_AppEvaluateRequest.h"
#include "screens/popup/QXPopup_Common.h"
#include "screens/popup/QXPopup_EUGDPR.h"
#include "screens/popup/QXPopup_Error.h"
#include "screens/popup/QXPopup_Terms.h"
#include "tests/screens_popup/PopupKindsFixture.h"
#include "toolkit/widgets/Label.h"

#include <string>
#include <vector>

namespace {

using Type = QXPopupType;
using Layout = QXGDPRPopupType;
using Answers = std::vector<std::string>;

// Stands in the action column of a case table where a button path would otherwise be. It is
// recognised by its address, so a case must use this constant and not a literal with the same
// text.
constexpr const char* kBackKey = "back key";

class ConsentPopupsTest : public PopupKindsTest {
protected:
    bool OpenConsent(Layout layout, bool showCloseButton) {
        return m_Manager->OpenPopup(
            Answered(std::make_shared<QXPopup_EUGDPR::Data>(layout, showCloseButton)));
    }
};

TEST_F(ConsentPopupsTest, TheConsentPopupShowsTheButtonsOfItsLayoutAndTheCloseButtonWhenAsked) {
    // The order must follow the numeric values of Layout, since the index is compared with the
    // layout cast to int.
    const char* groups[] = {"Window/AppStart", "Window/Agree_Disagree", "Window/YesNo"};
    for (const Layout layout : {Layout::AppStart, Layout::Agree_Disagree, Layout::YesNo}) {
        for (const bool close : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(layout) << (close ? " with close" : ""));
            ASSERT_TRUE(OpenConsent(layout, close));
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(Part(Type::GDPR, groups[i]).ActiveSelf(), i == static_cast<int>(layout));
            }
            EXPECT_EQ(Part(Type::GDPR, "Window/CloseButton").ActiveSelf(), close);
            // Closes without an answer so that the next round can open the same kind again.
            Popup(Type::GDPR)->CloseNoResponse();
        }
    }
}

TEST_F(ConsentPopupsTest, EachLayoutAnswersItsButtonsOnceAndTheFirstStartCannotBeLeft) {
    struct Case {
        Layout layout;
        const char* action; // a button's path, or the back key
        const char* answer; // none: the popup stays
    };
    // Which button confirms depends on the layout: Agree confirms in AppStart, while Disagree
    // confirms in Agree_Disagree. At the first start the close button and the back key do nothing,
    // even though the close button is shown.
    const Case cases[] = {
        {Layout::AppStart, "Window/AppStart/Agree", "confirm"},
        {Layout::AppStart, "Window/AppStart/Disagree", "cancel"},
        {Layout::AppStart, "Window/CloseButton", nullptr},
        {Layout::AppStart, kBackKey, nullptr},
        {Layout::AppStart, "Window/AppStart/LearnMore", nullptr},
        {Layout::Agree_Disagree, "Window/Agree_Disagree/Disagree", "confirm"},
        {Layout::Agree_Disagree, "Window/Agree_Disagree/Agree", "cancel"},
        {Layout::Agree_Disagree, "Window/CloseButton", "cancel"},
        {Layout::Agree_Disagree, kBackKey, "cancel"},
        {Layout::YesNo, "Window/YesNo/Yes", "confirm"},
        {Layout::YesNo, "Window/YesNo/No", "cancel"},
        {Layout::YesNo, kBackKey, "cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.layout) << " " << c.action);
        m_Answers.clear();
        ASSERT_TRUE(OpenConsent(c.layout, true));
        Seconds(1.0);
        // The second press lands while the popup is closing, or on one that ignored the first, and
        // must not add another answer.
        for (int i = 0; i < 2; ++i) {
            if (c.action == kBackKey) {
                BackKey();
            } else {
                Tap(Type::GDPR, c.action);
            }
        }
        Seconds(1.0);
        EXPECT_EQ(m_Answers, c.answer != nullptr ? Answers{c.answer} : Answers{});
        EXPECT_EQ(m_Manager->IsShowPopup(Type::GDPR), c.answer == nullptr);
        // Needed for the cases without an answer, whose popup is still open here.
        Popup(Type::GDPR)->CloseNoResponse();
    }
}

} // namespace

namespace {

constexpr const char* kTermsBox = "Window/TermsCheck";
constexpr const char* kInfoBox = "Window/InfoCheck";

// A quit that only counts.
class QuitPopupsTest : public ConsentPopupsTest {
protected:
    void SetUp() override {
        ConsentPopupsTest::SetUp();
        // The hook captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        QXSystemInfo::SetApplicationQuit([this] { ++m_Quits; });
    }
    void TearDown() override {
        QXSystemInfo::SetApplicationQuit(nullptr);
        ConsentPopupsTest::TearDown();
    }
    bool OpenTerms() { return m_Manager->OpenPopup(Answered(std::make_shared<QXPopup_Terms::Data>())); }
    // A box is ticked when its Mark child is active.
    bool Ticked(const char* box) const {
        return Part(Type::Terms, (std::string(box) + "/Mark").c_str()).ActiveSelf();
    }
    int m_Quits = 0;
};

TEST_F(QuitPopupsTest, TheTermsShowBothKoreanTextsAndAMissingOneReadsEmpty) {
    ASSERT_TRUE(OpenTerms());
    const std::string terms = Part(Type::Terms, "Window/TermsScroll/Text").GetComponent<tk::Label>()->Text();
    const std::string info = Part(Type::Terms, "Window/InfoScroll/Text").GetComponent<tk::Label>()->Text();
    // Searching backwards from position 0 can match only at the very start, so the text has to
    // begin with its first article.
    EXPECT_EQ(terms.rfind("제1조", 0), 0u) << terms;
    EXPECT_NE(info.find("데이터 폴더"), std::string::npos) << "the data stays in the data folder";
    EXPECT_NE(terms.find("메일 설정"), std::string::npos) << "a report leaves only with mail settings";
    // A missing text yields the word "empty", not an empty string.
    EXPECT_EQ(QXPopup_Terms::LoadText("Terms_Missing"), "empty");
    EXPECT_FALSE(Ticked(kTermsBox));
    EXPECT_FALSE(Ticked(kInfoBox));
    EXPECT_FALSE(Part(Type::Terms, "Locker").ActiveSelf());
}

TEST_F(QuitPopupsTest, TheTermsConfirmByThemselvesOnlyOnceBothBoxesAreTicked) {
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        bool confirms;
    };
    const Case cases[] = {
        {"the terms alone", {kTermsBox}, false},
        {"the collection alone", {kInfoBox}, false},
        {"the terms ticked and unticked", {kTermsBox, kTermsBox}, false},
        {"both", {kInfoBox, kTermsBox}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Answers.clear();
        // Ticks survive closing and reopening the terms, so each case starts from a fresh world,
        // manager, popup root and input helper; otherwise the boxes of the previous case would
        // still be ticked.
        ResetWorld();
        m_Manager = std::make_unique<QXPopupManager>();
        m_Manager->Initialize();
        m_Manager->SetPopupRoot(&eng::Object::Create("PopupRoot")->GetTransform());
        m_Helper = Module::SGT<QXInputHelper>::Create(eng::Object::Create("InputHelper"), "InputHelper");
        ASSERT_TRUE(OpenTerms());
        Seconds(1.0);
        for (const char* box : c.taps) {
            Tap(Type::Terms, box);
        }
        // The locker and the note appear in the same tap that completes the pair, well before the
        // answer.
        EXPECT_EQ(Part(Type::Terms, "Locker").ActiveSelf(), c.confirms);
        EXPECT_EQ(m_Manager->IsShowPopup(Type::CommonAutoHide), c.confirms) << "the dated note";
        // The two waits enclose the delay: nothing has been answered after 3.0 s, and the
        // confirmation is there after 3.2 s.
        Seconds(3.0);
        EXPECT_TRUE(m_Answers.empty()) << "not before 3.1 s";
        Seconds(0.2);
        EXPECT_EQ(m_Answers, c.confirms ? Answers{"confirm"} : Answers{});
        EXPECT_EQ(m_Manager->IsShowPopup(Type::Terms), !c.confirms);
    }
}

TEST_F(QuitPopupsTest, TheTermsBackKeyAsksToQuitUntilBothAreTickedAndThenIsSwallowed) {
    ASSERT_TRUE(OpenTerms());
    Seconds(1.0);
    // With a box still open the back key does not close the terms but puts a yes or no question on
    // top of them.
    BackKey();
    QXPopupObject* question = Popup(Type::Common);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->IsShow());
    EXPECT_EQ(Part(Type::Common, "Window/Text").GetComponent<tk::Label>()->Text(), "text 518914");
    EXPECT_TRUE(Part(Type::Common, "Window/Buttons/YesNo/Yes").GetComponent<QXUISound>()->Enabled())
        << "the yes of this question sounds";
    Seconds(1.0);
    Tap(Type::Common, "Window/Buttons/YesNo/No");
    Seconds(1.0);
    EXPECT_EQ(m_Quits, 0);
    EXPECT_TRUE(m_Manager->IsShowPopup(Type::Terms));

    // The question was closed by its no, so the key must be able to raise it again.
    BackKey();
    Seconds(1.0);
    Tap(Type::Common, "Window/Buttons/YesNo/Yes");
    EXPECT_EQ(m_Quits, 1) << "yes quits";
    EXPECT_TRUE(m_Answers.empty()) << "the terms themselves stay unanswered";

    // The quit hook only counted, so the terms are still open and the test can go on to tick both
    // boxes.
    Tap(Type::Terms, kTermsBox);
    Tap(Type::Terms, kInfoBox);
    BackKey();
    EXPECT_FALSE(m_Manager->IsShowPopup(Type::Common)) << "swallowed once both are ticked";
    Tap(Type::Terms, kTermsBox); // the locker keeps a player from it; even so nothing stops
    // Long enough for the 3.1 s delay counted from the second tick; unticking a box in between
    // neither cancels nor restarts it.
    Seconds(3.2);
    EXPECT_EQ(m_Answers, Answers{"confirm"});
    EXPECT_EQ(m_Quits, 1);
}

TEST_F(QuitPopupsTest, ReopenedTermsKeepTheirTicks) {
    ASSERT_TRUE(OpenTerms());
    // The tap comes straight after the opening, with no wait, and still counts.
    Tap(Type::Terms, kTermsBox);
    Popup(Type::Terms)->CloseNoResponse();
    ASSERT_TRUE(OpenTerms());
    EXPECT_TRUE(Ticked(kTermsBox));
    EXPECT_FALSE(Ticked(kInfoBox));
}

TEST_F(QuitPopupsTest, TheExitQuestionQuitsOnYesOnly) {
    // No comes first because m_Quits is not reset between rounds: it must be 0 after the no and 1
    // after the yes.
    for (const bool yes : {false, true}) {
        ASSERT_TRUE(QXPopupUtils::OpenExitAppPopup());
        // Unlike the question raised from the terms, this one has the sound of its yes button
        // switched off.
        EXPECT_FALSE(Part(Type::Common, "Window/Buttons/YesNo/Yes").GetComponent<QXUISound>()->Enabled());
        Seconds(1.0);
        Tap(Type::Common, yes ? "Window/Buttons/YesNo/Yes" : "Window/Buttons/YesNo/No");
        Seconds(1.0);
        EXPECT_EQ(m_Quits, yes ? 1 : 0);
    }
}

TEST_F(QuitPopupsTest, WithdrawingTheConsentStoresItAndQuitsWhileNoKeepsIt) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Set again in each round, so a false afterwards can only come from this round's yes.
        QXGDPRLocalData::SetAgreed(true);
        ASSERT_TRUE(QXPopupUtils::OpenGDPRWithdrawPopup());
        EXPECT_TRUE(Part(Type::GDPR, "Window/YesNo").ActiveSelf());
        EXPECT_FALSE(Part(Type::GDPR, "Window/CloseButton").ActiveSelf());
        Seconds(1.0);
        Tap(Type::GDPR, yes ? "Window/YesNo/Yes" : "Window/YesNo/No");
        Seconds(1.0);
        EXPECT_EQ(QXGDPRLocalData::IsAgreed(), !yes);
        EXPECT_EQ(m_Quits, yes ? 1 : 0);
    }
}

} // namespace

namespace {

// A receiver older than every popup: it hears the back keys no popup takes.
class OlderReceiver : public QXInputEventReciver {
public:
    bool OnInputEvent(EventCode) override {
        ++m_Heard;
        return true;
    }
    int m_Heard = 0;
};

// The consent popup alone acts on the key at once: its close button's action.
TEST_F(ConsentPopupsTest, EveryKindTakesTheBackKeyDuringItsOpen) {
    OlderReceiver older;
    // The helper is given the address of a local object, hence the Remove at the end. Popups
    // opened later are asked before it, so a count of zero means that they took the key.
    m_Helper->AddLast(&older);
    struct Case {
        const char* name;
        std::shared_ptr<QXPopupData> request;
        bool answers = false;
    };
    // Only the consent case expects an answer. It is opened without its close button, which shows
    // that the back key cancels even when that button is hidden.
    const Case cases[] = {
        {"common",
         std::make_shared<QXPopup_Common::Data>(QXCommonPopupType::YesNo, "Notice", "Quit?", false)},
        {"common confirm",
         std::make_shared<QXPopup_Common::Data>(QXCommonPopupType::Confirm, "Notice", "Done", false)},
        {"error", std::make_shared<QXPopup_Error::Data>("Notice", "Failed")},
        {"consent", std::make_shared<QXPopup_EUGDPR::Data>(Layout::Agree_Disagree, false), true},
        {"rating", std::make_shared<QXPopup_AppEvaluateRequest::Data>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Answers.clear();
        ASSERT_TRUE(m_Manager->OpenPopup(Answered(c.request)));
        // Two frames leave the popup in the middle of its opening, which is the phase under test.
        Frames(2);
        BackKey();
        Seconds(1.0);
        EXPECT_EQ(m_Answers, c.answers ? Answers{"cancel"} : Answers{});
        // A popup that ignored the key must have finished opening and still be shown a second
        // later.
        EXPECT_EQ(m_Manager->IsShowPopup(c.request->PopupType), !c.answers);
        Popup(c.request->PopupType)->CloseNoResponse();
    }
    EXPECT_EQ(older.m_Heard, 0);
    m_Helper->Remove(&older);
}

} // namespace
