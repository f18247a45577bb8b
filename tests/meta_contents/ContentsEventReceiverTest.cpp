/*
 * Checks how answers travel on from the event process to registered listeners, to analytics and to
 * the caller. Listeners and callers append to one shared list, which makes the order of delivery
 * visible. Accepted answers reach the listeners of their type first and the caller last, while a
 * refused one goes to the caller alone.
 */
#include "meta/contents/QXContentsEventReceiver.h"
#include "meta/contents/QXContentsEventSender.h"
#include "tests/meta_contents/ContentsFixture.h"

#include <string>
#include <vector>

namespace {

// Listeners here are plain functions without captures, so what they hear goes into a static list
// that outlives a single test and has to be cleared by hand.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}
void First(const QXContentsEventData&) {
    Heard().push_back("first");
}
void Second(const QXContentsEventData&) {
    Heard().push_back("second");
}

class ContentsEventReceiverTest : public ContentsTest {
protected:
    // Listeners are registered through static calls, not on the fixture, and would still be there
    // in the next test. Tests that never added them pass through here as well.
    void TearDown() override {
        QXContentsEventReceiver::RemoveListener(ContentsEventType::EnterNormalStage, &First);
        QXContentsEventReceiver::RemoveListener(ContentsEventType::EnterNormalStage, &Second);
        Heard().clear();
        ContentsTest::TearDown();
    }
};

TEST_F(ContentsEventReceiverTest, ListenersOfTheTypeHearAnAcceptedAnswerOnceEachBeforeTheCaller) {
    QXContentsEventReceiver::AddListener(ContentsEventType::EnterNormalStage, &First);
    // Adding the same function again for a type has no effect: "first" is heard once below, and
    // one removal is enough later.
    QXContentsEventReceiver::AddListener(ContentsEventType::EnterNormalStage, &First);
    QXContentsEventReceiver::AddListener(ContentsEventType::EnterNormalStage, &Second);
    QXContentsEventReceiver::AddListener(ContentsEventType::EnterHardStage, &Second);

    QXContentsEventSender::EnterNormalStage(1,
                                            [](const QXContentsEventData&) { Heard().push_back("caller"); });
    EXPECT_EQ(Heard(), (std::vector<std::string>{"first", "second", "caller"}));

    Heard().clear();
    // On a fresh account level 9 is far beyond the next level, so the entry is refused.
    QXContentsEventSender::EnterNormalStage(9,
                                            [](const QXContentsEventData&) { Heard().push_back("caller"); });
    EXPECT_EQ(Heard(), (std::vector<std::string>{"caller"})) << "a refusal reaches only the caller";

    Heard().clear();
    QXContentsEventReceiver::RemoveListener(ContentsEventType::EnterNormalStage, &First);
    QXContentsEventSender::EnterNormalStage(1, nullptr);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"second"}));
    // TearDown covers EnterNormalStage only, so this registration must be removed here.
    QXContentsEventReceiver::RemoveListener(ContentsEventType::EnterHardStage, &Second);
}

TEST_F(ContentsEventReceiverTest, LoginNamesTheUserBeforeItsEventAndEntriesPadTheLevel) {
    m_Db.Account().m_UserID = "guest7";
    m_Db.Account().m_CreateVersion = "1.0.3";
    // Makes level 7 the next one, so that its entry is accepted and logged as "0007", padded to
    // four digits.
    m_Db.Account().m_BestClearNormalFieldLevel = 6;
    QXContentsEventSender::Login(nullptr);
    QXContentsEventSender::EnterNormalStage(7, nullptr);
    // The account has no hints, so this is refused and must leave no trace in the expected calls.
    QXContentsEventSender::UseHint(QXFieldType::DailyRandom, 12, nullptr);

    const std::vector<RecordedCall> expected = {
        {"InitializeUser", "guest7", {}},
        {"SetProperty", "CreateVersion", {{"CreateVersion", "1.0.3"}}},
        {"LogEvent", "usr_Login", {{"Version", QXSystemInfo::GetApplicationVersion()}}},
        {"LogEvent", "lvln_EnterStage", {{"FieldLevel", "0007"}}},
    };
    EXPECT_EQ(m_Calls, expected) << "the refused hint use sends nothing";
    EXPECT_EQ(AccountData().GetUserID(), "guest7");
}

TEST_F(ContentsEventReceiverTest, AnAbsentAnswerCallsNothing) {
    bool called = false;
    QXContentsEventReceiver::Dispatch(nullptr, [&](const QXContentsEventData&) { called = true; });
    EXPECT_FALSE(called);
}

} // namespace
