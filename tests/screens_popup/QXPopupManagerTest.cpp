/*
 * Pins down the contract between popup manager, popup objects and back-key list, using test popups
 * that count their shows and releases. Requests note their answers by name in m_Answers, so a test
 * can tell which request was answered, how, and how often. Time moves only through Frames and
 * Seconds: a check made without stepping proves that something happens at once, and a long step
 * followed by the same check proves that nothing comes late. Cases cover opening, replacing, both
 * kinds of delayed close, silent closes, refusals, the back key and release.
 */
#include "screens/popup/QXPopupManager.h"

#include "app/input/QXInputEventReciver.h"
#include "engine/anim/StatePlayer.h"
#include "screens/popup/QXPopupUtils.h"
#include "tests/screens_popup/PopupFrameworkFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Type = QXPopupType;
using Answers = std::vector<std::string>;

// A receiver older than every popup: it hears the back keys no popup takes.
class OlderReceiver : public QXInputEventReciver {
public:
    bool OnInputEvent(EventCode) override {
        // Returning true takes the key, so the count shows exactly the back keys that got past the
        // popups.
        ++m_Heard;
        return true;
    }
    int m_Heard = 0;
};

TEST_F(PopupFrameworkTest, APopupOpensFromItsTemplateUnderTheRootAndAnswersOnce) {
    const auto request = Request(Type::Common, "a");
    ASSERT_TRUE(m_Manager->OpenPopup(request));
    QXTestPopup* popup = Popup(Type::Common);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetObject().Name(), "UIPopup_Common");
    EXPECT_EQ(popup->GetObject().Parent(), m_Root);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->PopupType(), Type::Common);
    EXPECT_EQ(m_Manager->GetOpenPopupCount(), 1);
    EXPECT_TRUE(m_Helper->Contains(popup));
    EXPECT_EQ(popup->GetComponent<eng::StatePlayer>()->CurrentState(0).name, "Open");

    popup->Confirm();
    // The first Confirm has already hidden the popup and used up its request, so this call and the
    // Close after it must find nothing to answer.
    popup->Confirm();
    popup->Close(true);
    EXPECT_EQ(m_Answers, Answers{"a confirm"});
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(popup->PopupType(), Type::None) << "a hidden popup holds no request";
    EXPECT_EQ(m_Manager->GetOpenPopupCount(), 0);
    EXPECT_FALSE(m_Helper->Contains(popup));
    // The or makes this pass only when both callbacks are empty. An answer clears the pair, unlike
    // a replaced or silently closed request, which keeps it.
    EXPECT_FALSE(request->OnConfirm || request->OnCancel);

    ASSERT_TRUE(m_Manager->OpenPopup(Request(Type::Common, "b")));
    EXPECT_EQ(Popup(Type::Common), popup) << "one object per type, kept between uses";
    EXPECT_EQ(m_Root->GetTransform().Children().size(), 1u);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(PopupFrameworkTest, OpeningAShownPopupReplacesItsRequestUnansweredAndKeepsItsOpenGoing) {
    const auto first = Request(Type::Common, "a");
    ASSERT_TRUE(m_Manager->OpenPopup(first));
    QXTestPopup* popup = Popup(Type::Common);
    Seconds(0.25);
    // After 15 frames the open state is partly played. Were it restarted by the second request,
    // the time read below would fall back towards zero, under this value.
    const float halfway = popup->GetComponent<eng::StatePlayer>()->CurrentState(0).normalizedTime;

    ASSERT_TRUE(m_Manager->OpenPopup(Request(Type::Common, "b")));
    EXPECT_EQ(popup->m_Shows, 2);
    EXPECT_EQ(m_Manager->GetOpenPopupCount(), 1);
    EXPECT_GE(popup->GetComponent<eng::StatePlayer>()->CurrentState(0).normalizedTime, halfway)
        << "the open state is not played again";
    EXPECT_TRUE(m_Answers.empty());

    popup->Confirm();
    EXPECT_EQ(m_Answers, Answers{"b confirm"});
    EXPECT_TRUE(first->OnConfirm) << "the replaced request keeps its callbacks, unanswered";
}

TEST_F(PopupFrameworkTest, AnAnimatedCloseLeavesTheOpenListAtOnceAndAnswersCancelOnceAfterItsState) {
    ASSERT_TRUE(m_Manager->OpenPopup(Request(Type::Common, "a")));
    QXTestPopup* popup = Popup(Type::Common);
    Seconds(1.0);

    popup->Close(false);
    // Being in the open list and being shown are separate: the list drops the popup when the close
    // starts, IsShow when it ends.
    EXPECT_EQ(m_Manager->GetOpenPopupCount(), 0);
    EXPECT_TRUE(popup->IsShow()) << "it plays its close state";
    Seconds(0.25);
    // Fifteen frames into the close, neither another Close nor a Confirm may start a second answer
    // or turn the cancel into a confirm.
    popup->Close(false);
    popup->Confirm();
    EXPECT_TRUE(m_Answers.empty()) << "the close under way gives the answer";
    Seconds(0.5);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(m_Answers, Answers{"a cancel"});
    // A further second with no new entry shows that the ignored calls were not merely put off.
    Seconds(1.0);
    EXPECT_EQ(m_Answers, Answers{"a cancel"});
}

TEST_F(PopupFrameworkTest, APopupReopenedWhileItsCloseWaitsStaysShownAndTheOldCloseAnswersAtOnce) {
    struct Case {
        const char* name;
        Type type;
        std::function<void(QXPopupObject&)> close;
    };
    // The two closes wait on different things, one on an animator state and the other on tweeners,
    // so each needs its own way to call off the wait.
    const Case cases[] = {
        {"the close state", Type::Common, [](QXPopupObject& p) { p.Close(false); }},
        {"the tweeners backward", Type::CommonAutoHide, [](QXPopupObject& p) { p.CloseDirect(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Answers.clear();
        ASSERT_TRUE(m_Manager->OpenPopup(Request(c.type, "old")));
        QXTestPopup* popup = Popup(c.type);
        Seconds(1.0);
        c.close(*popup);
        Seconds(0.1);
        // Guards the premise: six frames in, the close must still be running, or the reopening
        // below would test an ordinary open.
        ASSERT_TRUE(popup->IsShow());

        ASSERT_TRUE(m_Manager->OpenPopup(Request(c.type, "new")));
        // No frame is stepped after OpenPopup, so the old request gets its cancel inside that
        // call.
        EXPECT_EQ(m_Answers, Answers{"old cancel"});
        EXPECT_EQ(m_Manager->GetOpenPopupCount(), 1);
        // Long enough for the old close to have ended, had it not been called off, and to hide the
        // new request's popup.
        Seconds(1.5);
        EXPECT_TRUE(popup->IsShow()) << "the old close hides nothing";
        EXPECT_EQ(m_Answers, Answers{"old cancel"});
        popup->Confirm();
        EXPECT_EQ(m_Answers, (Answers{"old cancel", "new confirm"}));
    }
}

TEST_F(PopupFrameworkTest, ClosingWithoutAResponseAnswersNothingAndKeepsTheCallbacks) {
    struct Case {
        const char* name;
        std::function<void(QXPopupManager&)> close;
    };
    const Case cases[] = {
        {"CloseNoResponse", [](QXPopupManager& m) { m.GetPopup(Type::Common)->CloseNoResponse(); }},
        {"ClosePopup", [](QXPopupManager& m) { EXPECT_TRUE(m.ClosePopup(Type::Common)); }},
        {"CloseAllPopups", [](QXPopupManager& m) { EXPECT_TRUE(m.CloseAllPopups()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = Request(Type::Common, "a");
        // The popup object is kept from the pass before, so each way of closing must also leave it
        // fit to open again.
        ASSERT_TRUE(m_Manager->OpenPopup(request));
        c.close(*m_Manager);
        EXPECT_FALSE(m_Manager->IsShowPopup(Type::Common));
        EXPECT_EQ(m_Manager->GetOpenPopupCount(), 0);
        // Here the and demands both callbacks, so a close that cleared just one would fail.
        EXPECT_TRUE(request->OnConfirm && request->OnCancel);
        EXPECT_FALSE(m_Manager->ClosePopup(Type::Common)) << "nothing shown to close";
    }
    // The answers are checked only after another second, so a delayed one would be caught as well.
    Seconds(1.0);
    EXPECT_TRUE(m_Answers.empty());
}

TEST_F(PopupFrameworkTest, AnAnswerRunsAfterTheHideAndMayOpenTheSameTypeAgain) {
    auto first = std::make_shared<QXTestPopup::Data>(Type::Error);
    first->SetResponse(
        [this](QXPopupData&) {
            // IsShow is read before the type is opened again; afterwards it would be true either
            // way and prove nothing about the order.
            m_Answers.push_back(Popup(Type::Error)->IsShow() ? "answered shown" : "answered hidden");
            EXPECT_TRUE(m_Manager->OpenPopup(Request(Type::Error, "again")));
        },
        nullptr);
    ASSERT_TRUE(m_Manager->OpenPopup(first));
    Popup(Type::Error)->Confirm();
    EXPECT_EQ(m_Answers, Answers{"answered hidden"});
    EXPECT_TRUE(m_Manager->IsShowPopup(Type::Error));
    // The popup opened inside the answer must survive the rest of the close that called it, so the
    // count is 1 and not 0.
    EXPECT_EQ(m_Manager->GetOpenPopupCount(), 1);
}

TEST_F(PopupFrameworkTest, WithoutAnimatorOrTweenerEveryCloseAnswersAtOnce) {
    const std::function<void(QXPopupObject&)> closes[] = {[](QXPopupObject& p) { p.Close(false); },
                                                          [](QXPopupObject& p) { p.CloseDirect(); }};
    for (const auto& close : closes) {
        m_Answers.clear();
        ASSERT_TRUE(m_Manager->OpenPopup(Request(Type::Error, "a")));
        close(*Popup(Type::Error));
        // With no animation to wait for, the cancel arrives inside the call, without a single
        // frame stepped.
        EXPECT_EQ(m_Answers, Answers{"a cancel"});
        EXPECT_FALSE(m_Manager->IsShowPopup(Type::Error));
    }
}

TEST_F(PopupFrameworkTest, TheBackKeyIsSwallowedWhileThePopupAnimatesAndClosesItOnceIdle) {
    OlderReceiver older;
    // Added before any popup opens. The popup registers later and is asked first, so this receiver
    // hears a key only when the popup passes it on.
    m_Helper->AddLast(&older);

    ASSERT_TRUE(m_Manager->OpenPopup(Request(Type::Common, "a")));
    Seconds(0.1);
    BackKey();
    EXPECT_TRUE(m_Manager->IsShowPopup(Type::Common)) << "swallowed during the open";
    EXPECT_EQ(older.m_Heard, 0);
    Seconds(1.0);
    BackKey();
    // No frame passes between the key and this check, so this popup's back key skips the close
    // state, unlike the Setting popup below.
    EXPECT_FALSE(m_Manager->IsShowPopup(Type::Common)) << "closed at once";
    EXPECT_EQ(m_Answers, Answers{"a cancel"});
    BackKey();
    EXPECT_EQ(older.m_Heard, 1) << "a hidden popup leaves the key to older receivers";

    // A popup whose back key plays its close state.
    ASSERT_TRUE(m_Manager->OpenPopup(Request(Type::Setting, "b")));
    Seconds(1.0);
    BackKey();
    EXPECT_TRUE(m_Manager->IsShowPopup(Type::Setting));
    // Shown but already off the list, which is the state of a close still playing.
    EXPECT_EQ(m_Manager->GetOpenPopupCount(), 0);
    Seconds(0.1);
    BackKey();
    EXPECT_EQ(older.m_Heard, 1) << "swallowed during the close";
    Seconds(0.5);
    EXPECT_EQ(m_Answers, (Answers{"a cancel", "b cancel"}));
    // The receiver is a local of this test and the helper holds its address, so it must be removed
    // before the scope ends.
    m_Helper->Remove(&older);
}

TEST_F(PopupFrameworkTest, ABadRequestOpensNothingWithOneLogLineAndNoAnswer) {
    struct Case {
        const char* name;
        std::shared_ptr<QXPopupData> request;
    };
    const Case cases[] = {
        {"no request", nullptr},
        {"type None", Request(Type::None, "none")},
        {"a template that does not load", Request(Type::Terms, "missing")},
        {"a template without popup", Request(Type::GoldShop, "no popup")},
        {"a kind that does not initialise", Request(Type::IngamePause, "no init")},
        {"a request of another class", std::make_shared<QXPopupData>(Type::Common)},
        {"a request the kind refuses", Request(Type::Error, "refused", true)},
    };
    // The second round shows that a failed attempt leaves nothing behind, such as a half-built
    // popup, that would change the result or the log of the next.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Cleared for each case, so the count of one below belongs to this attempt alone.
            m_Log.clear();
            EXPECT_FALSE(m_Manager->OpenPopup(c.request));
            EXPECT_EQ(m_Log.size(), 1u);
            EXPECT_EQ(m_Manager->GetOpenPopupCount(), 0);
            EXPECT_EQ(m_Helper->Count(), 0u) << "no back-key receiver left behind";
            if (c.request) {
                EXPECT_FALSE(m_Manager->IsShowPopup(c.request->PopupType));
                // The cases array holds the one reference, so a count of 2 would mean that the
                // manager or a popup kept the refused request.
                EXPECT_EQ(c.request.use_count(), 1) << "the request is not held";
            }
        }
    }
    EXPECT_TRUE(m_Answers.empty());

    // A second manager, neither initialised nor given a root; a request that would open elsewhere
    // must fail here with one log line.
    QXPopupManager rootless;
    m_Log.clear();
    EXPECT_FALSE(rootless.OpenPopup(Request(Type::Error, "no root")));
    EXPECT_EQ(m_Log.size(), 1u);
}

TEST_F(PopupFrameworkTest, ARefusedRequestLeavesAShownPopupHiddenAndOutOfTheOpenList) {
    ASSERT_TRUE(m_Manager->OpenPopup(Request(Type::Error, "a")));
    // The test popup reads the refusal from its current request in OnShow, so the new request has
    // already replaced the old one by then. There is nothing to return to, and the popup hides
    // with "a" unanswered.
    EXPECT_FALSE(m_Manager->OpenPopup(Request(Type::Error, "refused", true)));
    EXPECT_FALSE(m_Manager->IsShowPopup(Type::Error));
    EXPECT_EQ(m_Manager->GetOpenPopupCount(), 0);
    EXPECT_EQ(m_Helper->Count(), 0u);
    EXPECT_TRUE(m_Answers.empty());
}

TEST_F(PopupFrameworkTest, AfterReleaseNoPopupReachesTheManagerOrTheBackKey) {
    const auto request = Request(Type::Common, "a");
    ASSERT_TRUE(m_Manager->OpenPopup(request));
    // Fetched before Release, because the test goes on using the popup when the manager can no
    // longer be asked for it.
    QXTestPopup* popup = Popup(Type::Common);
    m_Manager->Release();
    EXPECT_EQ(QXPopupManager::Instance(), nullptr);
    EXPECT_FALSE(popup->DoInit());
    // Counts one release even though DoInit was called on the released popup.
    EXPECT_EQ(popup->m_Releases, 1);
    EXPECT_FALSE(m_Helper->Contains(popup));
    EXPECT_FALSE(QXPopupUtils::OpenPopup(Request(Type::Common, "b")));

    m_Manager.reset();
    popup->Close(false); // its listener would reach the freed manager
    Seconds(1.0);
    EXPECT_TRUE(m_Answers.empty()) << "a released popup answers nothing";
    // Only the local variable still holds the request, so the release made the popup give it up.
    EXPECT_EQ(request.use_count(), 1);
}

TEST_F(PopupFrameworkTest, QXPopupUtilsReachesTheManager) {
    ASSERT_TRUE(QXPopupUtils::OpenPopup(Request(Type::Common, "a")));
    EXPECT_EQ(QXPopupUtils::GetPopup<QXTestPopup>(Type::Common), Popup(Type::Common));
    // The Error popup was never opened in this test, so there is no object to return.
    EXPECT_EQ(QXPopupUtils::GetPopup<QXTestPopup>(Type::Error), nullptr);
    EXPECT_TRUE(QXPopupUtils::IsShowPopup(Type::Common));
    EXPECT_EQ(QXPopupUtils::GetOpenPopupCount(), 1);
    EXPECT_TRUE(QXPopupUtils::RefreshPopup(Type::Common));
    // Opening counted one show and the refresh a second, which means that a refresh runs OnShow
    // again on the request already held.
    EXPECT_EQ(Popup(Type::Common)->m_Shows, 2);
    EXPECT_TRUE(QXPopupUtils::ClosePopup(Type::Common));
    // A refresh needs a shown popup; it must not bring back the one just closed.
    EXPECT_FALSE(QXPopupUtils::RefreshPopup(Type::Common));
    EXPECT_EQ(QXPopupUtils::GetOpenPopupCount(), 0);
    EXPECT_TRUE(m_Answers.empty());
}

} // namespace
