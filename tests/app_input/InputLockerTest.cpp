/*
 * Exercises named input locks of two independent kinds, direct and network, each with its own
 * blocker object. While a lock of either kind is held, the locker also sits in the back-key list,
 * so the fixture creates the key helper before the locker. A network lock with a callback arms a
 * cancel button that appears after a delay. Tests move time with Step() and Steps() in frames of
 * 0.25 s, which lets them pin the exact frame, and call OnClickCancelNet() in place of a press.
 */
#include "app/input/QXInputHelper.h"
#include "app/input/QXInputLocker.h"
#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "engine/core/Camera.h"
#include "tests/app_support/ResourceTest.h"
#include "toolkit/widgets/Label.h"

#include <memory>
#include <string>

namespace {

// Answers the back key with a fixed verdict and notes that it was asked.
class KeyReceiver : public QXInputEventReciver {
public:
    KeyReceiver(std::string name, bool uses, std::string& log)
        : m_Name(std::move(name)), m_Uses(uses), m_Log(&log) {}
    bool OnInputEvent(EventCode /*code*/) override {
        *m_Log += m_Name + " ";
        return m_Uses;
    }
    ~KeyReceiver() override = default;

private:
    std::string m_Name;
    bool m_Uses;
    std::string* m_Log;
};

class InputLockerTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        m_Helper = Module::SGT<QXInputHelper>::Create(eng::Object::Create("InputHelper"), "InputHelper");
        m_Root = QXInputLocker::Create();
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use m_Root and
        // m_Locker without checking them. TearDown still runs.
        ASSERT_NE(m_Root, nullptr);
        m_Locker = Module::SGT<QXInputLocker>::Create(m_Root, "InputLocker");
        ASSERT_NE(m_Locker, nullptr);
    }
    void TearDown() override {
        Module::SGT<QXInputHelper>::Clear();
        Module::SGT<QXInputLocker>::Clear();
        ResourceTest::TearDown();
    }

    // The path is relative to the locker's root and must exist in the template, because the result
    // of Find is dereferenced directly.
    bool Shown(const char* path) const { return m_Root->GetTransform().Find(path)->GetObject().ActiveSelf(); }
    float CameraDepth() const {
        return m_Root->GetTransform().Find("Camera")->GetObject().GetComponent<eng::Camera>()->Depth();
    }
    bool CancelShown() const { return Shown("Net/Cancel"); }
    bool Listed() const { return m_Helper->Contains(m_Locker); }

    QXInputHelper* m_Helper = nullptr;
    eng::Object* m_Root = nullptr;
    QXInputLocker* m_Locker = nullptr;
    std::string m_Log;
};

TEST_F(InputLockerTest, StartsIdleWithOnlyTheBackgroundGroupShown) {
    EXPECT_EQ(m_Root->Name(), "InputLocker");
    EXPECT_TRUE(m_Root->KeepAcrossScenes());
    EXPECT_TRUE(Shown("BG"));
    EXPECT_FALSE(Shown("Net"));
    EXPECT_FALSE(Shown("Direct"));
    EXPECT_FALSE(Shown("AdsBG"));
    EXPECT_FALSE(CancelShown());
    // 20 is the resting depth; the camera goes to 30 while the cancel button is shown.
    EXPECT_EQ(CameraDepth(), 20.0f);
    EXPECT_FALSE(m_Locker->IsLocking());
    EXPECT_FALSE(Listed());
}

TEST_F(InputLockerTest, EachNameLocksOncePerKind) {
    EXPECT_TRUE(m_Locker->DirectLock("FadeOutEndCoroutine"));
    // A name already held is refused and not counted again, so a single unlock releases it however
    // often it was asked for.
    EXPECT_FALSE(m_Locker->DirectLock("FadeOutEndCoroutine"));
    EXPECT_EQ(m_Locker->DirectLockCount(), 1);
    EXPECT_TRUE(m_Locker->NetLock("FadeOutEndCoroutine")); // the other kind is independent
    EXPECT_TRUE(m_Locker->IsNetLocking());
    EXPECT_TRUE(m_Locker->DirectUnLock("FadeOutEndCoroutine"));
    EXPECT_FALSE(m_Locker->DirectUnLock("FadeOutEndCoroutine"));
    EXPECT_FALSE(m_Locker->IsDirectLocking());
    EXPECT_TRUE(m_Locker->IsLocking());
    // Unlocking a name that isn't held returns false and leaves the held network lock in place, as
    // the next line shows.
    EXPECT_FALSE(m_Locker->NetUnLock("never locked"));
    EXPECT_TRUE(m_Locker->NetUnLock("FadeOutEndCoroutine"));
    EXPECT_FALSE(m_Locker->IsLocking());
    EXPECT_EQ(m_Locker->NetLockCount() + m_Locker->DirectLockCount(), 0);
}

TEST_F(InputLockerTest, BlockersFollowTheirKindsTotals) {
    m_Locker->DirectLock("a");
    m_Locker->DirectLock("b");
    EXPECT_TRUE(Shown("Direct"));
    EXPECT_FALSE(Shown("Net"));
    // b is still held, so the direct count drops from 2 to 1 and the blocker stays. It goes only
    // when the count reaches 0.
    m_Locker->DirectUnLock("a");
    EXPECT_TRUE(Shown("Direct"));
    m_Locker->NetLock("n");
    EXPECT_TRUE(Shown("Net"));
    m_Locker->DirectUnLock("b");
    EXPECT_FALSE(Shown("Direct"));
    m_Locker->SetActiveAdsBG(true);
    EXPECT_TRUE(Shown("AdsBG"));
    // Besides dropping the locks, this hides the ads background, which was switched on by its own
    // call and not by a lock. The plain background stays.
    m_Locker->UnLockAll();
    EXPECT_FALSE(Shown("Net"));
    EXPECT_FALSE(Shown("AdsBG"));
    EXPECT_TRUE(Shown("BG"));
}

TEST_F(InputLockerTest, TheLockerIsABackKeyReceiverExactlyWhileALockIsHeld) {
    KeyReceiver older("older", true, m_Log);
    m_Helper->AddLast(&older);
    m_Locker->DirectLock("a");
    EXPECT_TRUE(Listed());
    m_Locker->NetLock("b");
    // The listing depends on both kinds together: the network lock b keeps the locker in the list
    // after the last direct lock has gone.
    m_Locker->DirectUnLock("a");
    EXPECT_TRUE(Listed());
    m_Helper->Dispatch(EventCode::Escape);
    EXPECT_EQ(m_Log, ""); // swallowed by the locker

    // Registered after the lock began: newer, so asked first.
    KeyReceiver popup("popup", true, m_Log);
    m_Helper->AddLast(&popup);
    m_Helper->Dispatch(EventCode::Escape);
    EXPECT_EQ(m_Log, "popup ");
    m_Helper->Remove(&popup);

    m_Locker->NetUnLock("b");
    EXPECT_FALSE(Listed());
    m_Helper->Dispatch(EventCode::Escape);
    // The log isn't cleared in between, so "popup " is left from the dispatch before and only
    // "older " is new.
    EXPECT_EQ(m_Log, "popup older ");

    // Unlocking everything while nothing is locked leaves the list alone.
    m_Helper->AddLast(m_Locker);
    m_Locker->UnLockAll();
    EXPECT_TRUE(Listed());
}

TEST_F(InputLockerTest, CancelButtonShowsAfterTheDelay) {
    struct Case {
        float delay;
        int framesUntilShown; // frames of 0.25 s
    };
    // A delay of zero selects the locker's default of 5 s, which is 20 frames of 0.25 s. 10 s
    // takes 40 frames and 0.5 s takes 2.
    const Case cases[] = {{0.0f, 20}, {10.0f, 40}, {0.5f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        m_Locker->UnLockAll();
        // One frame separates the cases, so a button shown by the previous case is gone and the
        // camera is back at 20 before the count starts.
        Step();
        m_Locker->NetLock(
            "BuyProdect", [] {}, c.delay);
        // Stops one frame short, so the checks on both sides of the next Step() pin the exact
        // frame.
        Steps(c.framesUntilShown - 1);
        EXPECT_FALSE(CancelShown());
        EXPECT_EQ(CameraDepth(), 20.0f);
        Step();
        EXPECT_TRUE(CancelShown());
        EXPECT_EQ(CameraDepth(), 30.0f);
    }
}

TEST_F(InputLockerTest, ArmingAgainRestartsTheCountdown) {
    m_Locker->NetLock("InitGoldShop");
    Steps(12); // 3 s
    // The count runs from this lock. Zero means 5 s, so 20 more frames are needed; counted from
    // the lock 12 frames earlier, the button would show after 8.
    m_Locker->NetLock(
        "BuyProdect", [] {}, 0.0f);
    Steps(19);
    EXPECT_FALSE(CancelShown());
    Step();
    EXPECT_TRUE(CancelShown());
}

TEST_F(InputLockerTest, ALockWithoutCallbackLeavesAnArmedCancelButtonAlone) {
    int cancels = 0;
    m_Locker->NetLock(
        "BuyProdect", [&cancels] { ++cancels; }, 1.0f);
    Steps(2);
    // The running countdown goes on across this lock: two frames before it and two after it make
    // up the 1 s of the first lock, whose callback also stays in force.
    m_Locker->NetLock("RestoreTransactions");
    Steps(2);
    EXPECT_TRUE(CancelShown());
    m_Locker->OnClickCancelNet();
    EXPECT_EQ(cancels, 1);
}

TEST_F(InputLockerTest, ReleasingTheCancelableLockHidesItsButtonAtTheNextFrame) {
    m_Locker->NetLock("RestoreTransactions");
    m_Locker->NetLock(
        "BuyProdect", [] {}, 1.0f);
    Steps(4);
    ASSERT_TRUE(CancelShown());
    m_Locker->NetUnLock("BuyProdect");
    // Releasing the lock doesn't touch the button itself. The button and the camera depth are put
    // back when the next frame runs.
    EXPECT_TRUE(CancelShown());
    Step();
    EXPECT_FALSE(CancelShown());
    EXPECT_EQ(CameraDepth(), 20.0f);
    EXPECT_TRUE(Shown("Net")); // the other network lock keeps its blocker
    Steps(40);
    EXPECT_FALSE(CancelShown()); // but has no cancel button

    // Released before the button showed: the countdown stops as well.
    m_Locker->NetLock(
        "BuyProdect", [] {}, 1.0f);
    Step();
    m_Locker->NetUnLock("BuyProdect");
    // With the frame before the release this makes 2.25 s, well past the 1 s delay, so a countdown
    // still running would have shown the button.
    Steps(8);
    EXPECT_FALSE(CancelShown());
}

TEST_F(InputLockerTest, CancelReleasesEveryLockAndCallsBackOnce) {
    int cancels = 0;
    m_Locker->DirectLock("TutorialStart");
    m_Locker->NetLock("AdsRewardLock");
    m_Locker->NetLock(
        "BuyProdect",
        [&cancels, this] {
            ++cancels;
            // The locks are released before the callback runs, so the callback sees an unlocked
            // state.
            EXPECT_FALSE(m_Locker->IsLocking());
        },
        10.0f);
    Steps(40);
    m_Locker->OnClickCancelNet();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(m_Locker->IsLocking());
    EXPECT_FALSE(Listed());
    EXPECT_FALSE(CancelShown());
    EXPECT_FALSE(Shown("Direct"));
    // The first press used up the callback, so a second one has nothing left to call.
    m_Locker->OnClickCancelNet();
    EXPECT_EQ(cancels, 1);
}

TEST_F(InputLockerTest, TheSharedCallsReachTheAppsLockerWithTheCancelOfANetworkLock) {
    int cancels = 0;
    EXPECT_TRUE(QXInputLocker::NetLockShared(
        "LoadLocalPurchaseDataWithCloud", [&cancels] { ++cancels; }, 0.5f));
    // The name is held already, so this call is refused. It must not replace the callback or the
    // 0.5 s delay of the first, which the two frames below depend on.
    EXPECT_FALSE(QXInputLocker::NetLockShared("LoadLocalPurchaseDataWithCloud"));
    EXPECT_TRUE(QXInputLocker::DirectLockShared("QueueNextScene"));
    EXPECT_TRUE(Shown("Net"));
    EXPECT_TRUE(Listed());
    Steps(2);
    EXPECT_TRUE(CancelShown()) << "the shared lock keeps its own delay";
    m_Locker->OnClickCancelNet();
    EXPECT_EQ(cancels, 1);

    EXPECT_TRUE(QXInputLocker::NetLockShared("_ChangeLanguage"));
    EXPECT_TRUE(QXInputLocker::NetUnLockShared("_ChangeLanguage"));
    EXPECT_FALSE(QXInputLocker::NetUnLockShared("_ChangeLanguage"));
    EXPECT_FALSE(m_Locker->IsLocking());
    EXPECT_FALSE(Listed());
}

TEST_F(InputLockerTest, BeforeTheLockerExistsTheSharedCallsLockNothing) {
    // Clear() takes the locker out of the shared slot but doesn't destroy it, so m_Locker can
    // still be read at the end to show that no lock reached it.
    Module::SGT<QXInputLocker>::Clear();
    EXPECT_FALSE(QXInputLocker::NetLockShared("_ChangeLanguage"));
    EXPECT_FALSE(QXInputLocker::NetUnLockShared("_ChangeLanguage"));
    EXPECT_FALSE(QXInputLocker::DirectLockShared("QueueNextScene"));
    EXPECT_FALSE(QXInputLocker::DirectUnLockShared("QueueNextScene"));
    EXPECT_FALSE(QXInputLocker::UnLockAllShared());
    EXPECT_FALSE(QXInputLocker::IsDirectLockingShared());
    EXPECT_FALSE(m_Locker->IsLocking());
}

TEST_F(InputLockerTest, DestroyedLockerLeavesTheBackKeyList) {
    m_Locker->DirectLock("a");
    // The locker is destroyed with its lock still held and so still listed. It has to unlist
    // itself, or the helper would keep a pointer to a dead receiver.
    eng::DestroyNow(m_Root);
    EXPECT_EQ(m_Helper->Count(), 0u);
}

TEST_F(InputLockerTest, TheNetworkBlockerFetchesItsTextsEachTimeItShows) {
    int version = 1;
    // The source reads version by reference, so raising the number tells a freshly fetched text
    // from one that was kept. Ids other than 7 have no text.
    QXTextLookup::SetSource([&version](std::uint32_t id) -> std::optional<std::string> {
        return id == 7 ? std::optional<std::string>("wait " + std::to_string(version)) : std::nullopt;
    });
    tk::Label* message = m_Root->GetTransform().Find("Net/Message")->GetObject().GetComponent<tk::Label>();
    m_Locker->NetLock("_ChangeLanguage");
    EXPECT_EQ(message->Text(), "wait 1");
    version = 2;
    m_Locker->DirectLock("FadeInEndCoroutine"); // a direct lock leaves the texts alone
    EXPECT_EQ(message->Text(), "wait 1");
    m_Locker->NetLock("InitGoldShop");
    EXPECT_EQ(message->Text(), "wait 2");
    version = 3;
    m_Locker->NetUnLock("InitGoldShop"); // still shown: fetched again
    EXPECT_EQ(message->Text(), "wait 3");
    // The source refers to the local version, so it is removed before the test returns.
    QXTextLookup::SetSource(nullptr);
}

} // namespace
