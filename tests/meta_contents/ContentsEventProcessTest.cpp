/*
 * Drives contents events from the sender through to their answers and compares the result with a
 * table of expected outcomes. For each row the loop resets the save store, the account data and
 * the recorded analytics calls, prepares the stored account, sends the event and counts the
 * answers. It then checks the stored records, the logged event names and the dirty flag, so one
 * row covers what the caller hears, what is saved and what is reported. The expected numbers
 * follow from the Player baseline and the small tables that the fixture sets up. A second test
 * covers events without a callback and requests that must stay unanswered.
 */
#include "meta/contents/QXContentsEventProcess.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearHardStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Res_CreateAccount.h"
#include "meta/contents/records/QXContentsEventData_Res_DailyReward.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_Login.h"
#include "meta/contents/records/QXContentsEventData_Res_UseHint.h"
#include "tests/meta_contents/ContentsFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Account = QXLocalData_Account;
using Send = std::function<void(const QXContentsEventCallback&)>;

// None means the callback never runs. Refused still runs it once, but with IsSuccess false, so a
// caller can tell a refusal from silence.
enum class Answer { None, Accepted, Refused };

// One row of the table, filled by position, so a new field needs a value at the same place in each
// row. m_Response and m_Records may be null and are then skipped, while m_Start and m_Send are
// called unchecked and must be set.
struct Case {
    const char* m_Name;
    std::function<void(Account&)> m_Start;
    Send m_Send;
    Answer m_Answer;
    std::function<void(const QXContentsEventData&)> m_Response;
    std::function<void(const Account&)> m_Records;
    // Names of the logged analytics events in the order they were sent. An empty list demands that
    // none was logged.
    std::vector<std::string> m_Events;
    // Whether the account is expected to hold unsaved changes once the event is done. Setup that
    // assigns fields directly leaves the flag alone, as the rows that use Player and expect false
    // rely on.
    bool m_Dirty;
};

// Views a response as its concrete type; the dynamic_cast turns a response of another type into a
// test failure. The result refers to the response itself and must not be kept beyond the callback.
template <typename Res> const Res& As(const QXContentsEventData& data) {
    EXPECT_NE(dynamic_cast<const Res*>(&data), nullptr);
    return static_cast<const Res&>(data);
}

// The baseline most rows start from. Best normal level 4 makes level 5 the next one, which is also
// the fixture's HardModeOpenLevel; 10 stars and 1 hint are the starting points for the sums
// expected below.
void Player(Account& a) {
    a.m_UserID = "guest12345";
    a.m_BestClearNormalFieldLevel = 4;
    a.m_StarCount = 10;
    a.m_HintCount = 1;
}

class ContentsEventProcessTest : public ContentsTest {};

TEST_F(ContentsEventProcessTest, EveryEventAnswersByItsRules) {
    const std::vector<Case> cases = {
        {"login without an account is refused",
         [](Account&) {},
         [](auto cb) { QXContentsEventSender::Login(cb); },
         Answer::Refused,
         nullptr,
         nullptr,
         {},
         false},
        {"login reports the account",
         [](Account& a) {
             Player(a);
             // Level 2 is the last entry of the fixture's daily list {1, 2}, so login has to keep
             // it.
             a.m_EnterDailyFieldLevel = 2;
             // Starts in the middle of a sync, so that the records check can see login put the
             // state back to NeedSync. The row still expects a clean account, so this change must
             // not count as an unsaved one.
             a.m_NeedSyncState = QXNeedSyncState::Syncing;
         },
         [](auto cb) { QXContentsEventSender::Login(cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             const auto& res = As<QXContentsEventData_Res_Login>(r);
             EXPECT_EQ(res.UserID, "guest12345");
             EXPECT_EQ(res.StarCount, 10);
             EXPECT_EQ(res.EnterDailyFieldLevel, 2);
             // Read inside the callback on purpose: the account data has to be up to date by the
             // time the caller is answered.
             EXPECT_EQ(AccountData().GetStarCount(), 10);
             EXPECT_EQ(AccountData().GetBestClearNormalFieldLevel(), 4);
         },
         [](const Account& a) { EXPECT_EQ(a.m_NeedSyncState, QXNeedSyncState::NeedSync); },
         {"usr_Login"},
         false},
        {"login resets a daily level beyond a shortened list",
         [](Account& a) {
             Player(a);
             // The daily list ends at 2, so a stored 5 points at no level. Login sets it back to
             // 1, and that correction is what makes this row dirty where the plain login is not.
             a.m_EnterDailyFieldLevel = 5;
         },
         [](auto cb) { QXContentsEventSender::Login(cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             EXPECT_EQ(As<QXContentsEventData_Res_Login>(r).EnterDailyFieldLevel, 1);
         },
         [](const Account& a) { EXPECT_EQ(a.m_EnterDailyFieldLevel, 1); },
         {"usr_Login"},
         true},
        {"a new account is a guest with the first hints",
         Player,
         [](auto cb) { QXContentsEventSender::CreateAccount(cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             // rfind with position 0 can match only at the start, so a result of 0 means that the
             // ID begins with "guest".
             EXPECT_EQ(As<QXContentsEventData_Res_CreateAccount>(r).ID.rfind("guest", 0), 0u);
         },
         [](const Account& a) {
             EXPECT_EQ(a.m_UserID.rfind("guest", 0), 0u);
             // Player stored guest12345 beforehand, so this shows that an existing ID is replaced
             // and not kept.
             EXPECT_NE(a.m_UserID, "guest12345");
             // The count is set to the fixture's InitHintCount of 3 and not added to the old one,
             // which would give 4. Stars drop from 10 to 0 in the same way.
             EXPECT_EQ(a.m_HintCount, 3);
             EXPECT_EQ(a.m_StarCount, 0);
         },
         {"usr_CreateGuest"},
         true},
        {"the next normal level can be entered",
         Player,
         [](auto cb) { QXContentsEventSender::EnterNormalStage(5, cb); },
         Answer::Accepted,
         nullptr,
         nullptr,
         {"lvln_EnterStage"},
         false},
        {"a normal level two ahead is refused",
         Player,
         [](auto cb) { QXContentsEventSender::EnterNormalStage(6, cb); },
         Answer::Refused,
         nullptr,
         nullptr,
         {},
         false},
        {"a first normal clear grants stars and opens a hard level",
         Player,
         [](auto cb) { QXContentsEventSender::ClearNormalStage(5, 42.5f, cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             const auto& res = As<QXContentsEventData_Res_ClearNormalStage>(r);
             // Raising the best normal level from 4 to 5 reaches HardModeOpenLevel, so hard level
             // 1 becomes available with this clear.
             EXPECT_EQ(res.NewOpenHardLevel, 1);
             EXPECT_EQ(res.PrevStarCount, 10);
             // 10 stars plus the NormalClearRewardStar of 1.
             EXPECT_EQ(res.StarCount, 11);
             EXPECT_EQ(res.BestClearNormalLevel, 5);
             // 42.5 has an exact binary form, so comparing floats for equality is sound here.
             EXPECT_EQ(res.PlayingTimeSec, 42.5f);
             EXPECT_EQ(AccountData().GetStarCount(), 11);
             EXPECT_EQ(AccountData().GetBestClearNormalFieldLevel(), 5);
         },
         [](const Account& a) {
             EXPECT_EQ(a.m_BestClearNormalFieldLevel, 5);
             EXPECT_EQ(a.m_StarCount, 11);
         },
         {},
         true},
        {"a repeated normal clear changes nothing",
         Player,
         [](auto cb) { QXContentsEventSender::ClearNormalStage(3, 1.0f, cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             const auto& res = As<QXContentsEventData_Res_ClearNormalStage>(r);
             // -1 says that no hard level was opened. Level 3 lies below the best level 4, so this
             // clear brings no progress, no stars and nothing to save.
             EXPECT_EQ(res.NewOpenHardLevel, -1);
             EXPECT_EQ(res.PrevStarCount, res.StarCount);
             EXPECT_EQ(res.BestClearNormalLevel, 4);
         },
         [](const Account& a) { EXPECT_EQ(a.m_StarCount, 10); },
         {},
         false},
        {"a clear of a level the tables lack grants nothing",
         Player,
         [](auto cb) { QXContentsEventSender::ClearNormalStage(99, 1.0f, cb); },
         Answer::Accepted,
         nullptr,
         [](const Account& a) {
             // The normal list ends at 10, so level 99 is answered with success but must not
             // become the best level. Stars stay at 10 and the account stays clean.
             EXPECT_EQ(a.m_BestClearNormalFieldLevel, 4);
             EXPECT_EQ(a.m_StarCount, 10);
         },
         {},
         false},
        {"an open hard level can be entered",
         [](Account& a) {
             Player(a);
             // Lifts the best level from Player's 4 to the HardModeOpenLevel of 5, at which hard
             // level 1 is open.
             a.m_BestClearNormalFieldLevel = 5;
         },
         [](auto cb) { QXContentsEventSender::EnterHardStage(1, cb); },
         Answer::Accepted,
         nullptr,
         nullptr,
         {"lvlh_EnterStage"},
         false},
        {"a hard level beyond the open one is refused",
         [](Account& a) {
             Player(a);
             // The same progress as in the row before: 5 opens hard level 1 but not yet level 2.
             a.m_BestClearNormalFieldLevel = 5;
         },
         [](auto cb) { QXContentsEventSender::EnterHardStage(2, cb); },
         Answer::Refused,
         nullptr,
         nullptr,
         {},
         false},
        {"a first hard clear grants its stars",
         Player,
         [](auto cb) { QXContentsEventSender::ClearHardStage(1, cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             const auto& res = As<QXContentsEventData_Res_ClearHardStage>(r);
             EXPECT_EQ(res.BestClearHardLevel, 1);
             // 10 stars plus the HardClearRewardStar of 3.
             EXPECT_EQ(res.StarCount, 13);
             EXPECT_EQ(AccountData().GetBestClearHardFieldLevel(), 1);
         },
         [](const Account& a) { EXPECT_EQ(a.m_StarCount, 13); },
         {},
         true},
        {"the fixed daily stage is entered as daily",
         Player,
         [](auto cb) { QXContentsEventSender::EnterDailyStage(2, cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             // Level 2 comes from the fixed daily list, and the cleared account has no drawn type
             // set, so the answer is Daily.
             EXPECT_EQ(As<QXContentsEventData_Res_EnterDailyStage>(r).FieldType, QXFieldType::Daily);
         },
         [](const Account& a) { EXPECT_EQ(a.m_DailyFieldEnterCount, 1); },
         {"lvld_EnterStage"},
         true},
        {"a drawn daily stage is entered as daily random",
         [](Account& a) {
             Player(a);
             // Switches the account to the drawn daily stage. Level 12 is found in the random list
             // {11, 12, 13} and not in the fixed one, and the event name changes along with the
             // field type.
             a.SetEnterDailyType(1);
         },
         [](auto cb) { QXContentsEventSender::EnterDailyStage(12, cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             EXPECT_EQ(As<QXContentsEventData_Res_EnterDailyStage>(r).FieldType, QXFieldType::DailyRandom);
         },
         nullptr,
         {"lvldr_EnterStage"},
         true},
        {"every daily clear grants its stars, also a second one",
         Player,
         [](auto cb) {
             // The first clear gets no callback, because the loop expects exactly one answer from
             // the whole row.
             QXContentsEventSender::ClearDailyStage(1, nullptr);
             QXContentsEventSender::ClearDailyStage(1, cb);
         },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             const auto& res = As<QXContentsEventData_Res_ClearDailyStage>(r);
             // The first clear took the stars from 10 to 12 and the second takes them from 12 to
             // 14, at DailyClearRewardStar 2 each.
             EXPECT_EQ(res.PrevStarCount, 12);
             EXPECT_EQ(res.StarCount, 14);
             // Stars are granted twice, but the clear count stays at 1 after the second clear.
             EXPECT_EQ(res.DailyFieldClearCount, 1);
             EXPECT_EQ(AccountData().GetDailyFieldClearCount(), 1);
         },
         [](const Account& a) { EXPECT_EQ(a.m_StarCount, 14); },
         {},
         true},
        {"the last hint can be used",
         Player,
         [](auto cb) { QXContentsEventSender::UseHint(QXFieldType::Hard, 2, cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) { EXPECT_EQ(As<QXContentsEventData_Res_UseHint>(r).HintCount, 0); },
         [](const Account& a) { EXPECT_EQ(a.m_HintCount, 0); },
         {"itemuse_Hint"},
         true},
        {"no hint left is refused",
         [](Account& a) {
             Player(a);
             // Zero is the edge of the rule: the row above may still spend its single hint, while
             // here the use is refused and the count must not fall to -1.
             a.m_HintCount = 0;
         },
         [](auto cb) { QXContentsEventSender::UseHint(QXFieldType::Normal, 2, cb); },
         Answer::Refused,
         nullptr,
         [](const Account& a) { EXPECT_EQ(a.m_HintCount, 0); },
         {},
         false},
        {"a daily reward adds its hints",
         Player,
         [](auto cb) { QXContentsEventSender::DailyReward(QXDailyRewardType::Large, true, 4, cb); },
         Answer::Accepted,
         [](const QXContentsEventData& r) {
             const auto& res = As<QXContentsEventData_Res_DailyReward>(r);
             EXPECT_EQ(res.AddHintCount, 5);
             // Player's 1 hint plus the fixture's 5 for a Large reward.
             EXPECT_EQ(res.HintCount, 6);
             EXPECT_EQ(AccountData().GetHintCount(), 6);
         },
         [](const Account& a) { EXPECT_EQ(a.m_HintCount, 6); },
         {"itemern_Hint"},
         true},
        {"the hint cheat adds hints without analytics",
         Player,
         [](auto cb) { QXContentsEventSender::CheatKey(ContentsCheatKeyType::AddHint, 100, 0, cb); },
         Answer::Accepted,
         nullptr,
         [](const Account& a) { EXPECT_EQ(a.m_HintCount, 101); },
         {},
         true},
        {"the park events are never answered",
         Player,
         [](auto cb) {
             // The same callback goes to all six events, so a single answer from any of them
             // breaks the expected count of 0.
             QXContentsEventSender::RotateTile(1, cb);
             QXContentsEventSender::SwipeTile(1, QXMyParkCellRegionType::Floor, QXMyParkCellRegionType::Piece,
                                              2, 3, cb);
             QXContentsEventSender::BuyFloor(1, 2, cb);
             QXContentsEventSender::BuyTile(QXMyParkBuyTileType::Large, cb);
             QXContentsEventSender::AddNpcLikesCount(cb);
             QXContentsEventSender::AddNpcLikesScore(cb);
         },
         Answer::None,
         nullptr,
         [](const Account& a) { EXPECT_EQ(a.m_StarCount, 10); },
         {},
         false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Rows share one fixture, so whatever an earlier row stored has to go before the next
        // account is prepared.
        m_Db.ClearAll();
        // Saving now lets the dirty check at the end see what this row did and not the clearing
        // itself.
        m_Db.Save();
        // The refusal check below needs an empty user ID here, or an ID left by an earlier login
        // would look like an update.
        AccountData().ResetData();
        m_Calls.clear();
        c.m_Start(m_Db.Account());

        // A counter and not a flag, so that an event answered twice is caught too.
        int answers = 0;
        bool success = false;
        // The lambda refers to locals of this loop pass, and the counts are read right after the
        // call, so events have to be answered before the sender returns.
        c.m_Send([&](const QXContentsEventData& response) {
            ++answers;
            success = response.IsSuccess;
            if (c.m_Response) {
                c.m_Response(response);
            }
        });

        EXPECT_EQ(answers, c.m_Answer == Answer::None ? 0 : 1);
        // Without an answer success keeps its initial false, which is also what this comparison
        // expects for None.
        EXPECT_EQ(success, c.m_Answer == Answer::Accepted);
        if (c.m_Records) {
            c.m_Records(m_Db.Account());
        }
        EXPECT_EQ(EventNames(), c.m_Events);
        EXPECT_EQ(m_Db.IsAccountDirty(), c.m_Dirty);
        // Player puts guest12345 into the stored account, yet the account data has to stay empty:
        // it is filled by accepted events, not by a refused one.
        if (c.m_Answer == Answer::Refused) {
            EXPECT_EQ(AccountData().GetUserID(), "") << "a refusal updates no account data";
        }
    }
}

// A record of a type that no sender builds.
class UnsentRecord : public QXContentsEventData {
public:
    // Passes the type through unchecked, so a test can build a record whose type has no matching
    // event.
    explicit UnsentRecord(ContentsEventType type) : QXContentsEventData(type) {}
};

TEST_F(ContentsEventProcessTest, EventsTakeEffectWithoutACallbackAndNothingAnswersAnEmptyOrUnknownRequest) {
    Player(m_Db.Account());
    // Level 5 is a first clear for Player, so the reward has to arrive, 10 + 1 = 11, although
    // nobody is there to be answered.
    QXContentsEventSender::ClearNormalStage(5, 1.0f, nullptr);
    EXPECT_EQ(m_Db.Account().m_StarCount, 11);
    const auto never = [](const QXContentsEventData&) { FAIL() << "answered"; };
    QXContentsEventProcess::Dispatch(nullptr, never);
    const UnsentRecord none(ContentsEventType::None);
    QXContentsEventProcess::Dispatch(&none, never);
    // The cast yields a type value that is none of the named events. Dispatch has to ignore it
    // just like None and a null request.
    const UnsentRecord outside(static_cast<ContentsEventType>(99));
    QXContentsEventProcess::Dispatch(&outside, never);
}

} // namespace
