/*
 * Checks what reaches the analytics services for each call: which services hear it, in which
 * order, and the exact names and padded texts of the events. Calls go in through QXAnalytics or
 * QXAnalyticsLogic and come out either in m_Calls, through a recording service, or as JSON lines
 * in the local kind's log file. Services exist only between Initialize or Install and Release, and
 * each test starts without any. Apart from the padding test, the tests run on a temporary data
 * folder, so the log of one is not seen by the next.
 */
#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/analytics/QXAnalyticsLogic.h"
#include "platform/analytics/QXAnalyticsManager.h"
#include "platform/analytics/QXAnalytics_Local.h"
#include "platform/system/QXSystemInfo.h"
#include "tests/platform_analytics/RecordingAnalytics.h"
#include "tests/support/TempDataDir.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace {

class AnalyticsTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
    }
    void TearDown() override {
        // The services go before the world is reset, and with them the recording one that writes
        // into m_Calls.
        QXAnalytics::Release();
        Module::SGT<QXUserDataManager>::Clear();
        Module::SGT<QXContentsCommonCategory>::Clear();
        eng::World::Get().Reset();
        TempDataDirTest::TearDown();
    }

    // A missing file gives an empty list, not an error. A line that isn't valid JSON makes parse
    // throw, which fails the test.
    static std::vector<nlohmann::json> LogLines() {
        std::vector<nlohmann::json> lines;
        std::istringstream text(eng::Files::ReadAll(QXAnalytics_Local::LogFilePath()).value_or(""));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::vector<RecordedCall> m_Calls;
};

// Covers both ends: before any service is made, where not even the log file may appear, and after
// Release, where the recording service must hear nothing more.
TEST_F(AnalyticsTest, CallsOutsideTheManagersLifeAreDropped) {
    QXAnalytics::LogEvent("usr_Login", {{"Version", "1"}});
    QXAnalytics::SetUserID("u");
    EXPECT_FALSE(std::filesystem::exists(QXAnalytics_Local::LogFilePath()));

    RecordingAnalytics::Install(&m_Calls);
    QXAnalytics::Release();
    QXAnalytics::LogEvent("usr_Login", {});
    QXAnalytics::SetProperty("CreateVersion", "1");
    EXPECT_TRUE(m_Calls.empty());
    EXPECT_EQ(eng::Object::Find("Recording"), nullptr) << "released services leave no object behind";
}

TEST_F(AnalyticsTest, LocalKindWritesOneJsonLinePerCallAndASecondInitializeAddsNothing) {
    QXAnalytics::Initialize();
    // If this added a second local service, the four calls below would leave eight lines.
    QXAnalytics::Initialize();
    eng::Object* object = eng::Object::Find("QXAnalytics_Local");
    ASSERT_NE(object, nullptr);
    // The object has to outlive scene changes, or reporting would stop at the first one.
    EXPECT_TRUE(object->KeepAcrossScenes());

    QXAnalytics::SetUserID("user-7");
    QXAnalytics::SetProperty("CreateVersion", "1.2");
    QXAnalytics::LogEventWithVersion("usr_Login");
    // The bytes ff and fe can't occur in UTF-8, and the JSON library throws on such text by
    // default when writing. The event must still get its line.
    QXAnalytics::LogEvent("bad", {{"Message", std::string("\xff\xfe broken")}});

    const std::vector<nlohmann::json> lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], nlohmann::json({{"call", "InitializeUser"}, {"userId", "user-7"}}));
    EXPECT_EQ(lines[1],
              nlohmann::json({{"call", "SetProperty"}, {"name", "CreateVersion"}, {"value", "1.2"}}));
    EXPECT_EQ(lines[2], nlohmann::json({{"call", "LogEvent"},
                                        {"name", "usr_Login"},
                                        {"params", {{"Version", QXSystemInfo::GetApplicationVersion()}}}}));
    // Only the name is compared, which leaves open how the broken bytes are written.
    EXPECT_EQ(lines[3]["name"], "bad") << "bytes that are not UTF-8 never stop the line";
}

TEST_F(AnalyticsTest, EveryServiceGetsEveryCallInTheOrderAdded) {
    std::vector<RecordedCall> second;
    RecordingAnalytics::Install(&m_Calls);
    Module::SGT<QXAnalyticsManager>::Instance()->AddAnalytics(
        "Second", std::make_unique<RecordingAnalytics>(&second), {});
    // A kind that can't be made gives null and adds nothing, so the two services before it go on
    // as they were.
    EXPECT_EQ(
        Module::SGT<QXAnalyticsManager>::Instance()->AddAnalytics(QXAnalytics::AnalyticsType::Flurry, {}),
        nullptr);

    QXAnalytics::SetUserID("u1");
    QXAnalytics::SetCustomKey("LoadStartAds", "Inters");
    // The record keeps only the item's id and the extra parameters, so the amount, price and
    // currency are not checked here.
    QXAnalytics::LogPayment("Gold", "gold_1", 1, 0.99, "USD", "t1", {{"a", "b"}});
    const std::vector<RecordedCall> expected = {
        {"InitializeUser", "u1", {}},
        {"SetCustomKey", "LoadStartAds", {{"LoadStartAds", "Inters"}}},
        {"LogPayment", "gold_1", {{"a", "b"}}},
    };
    EXPECT_EQ(m_Calls, expected);
    EXPECT_EQ(second, expected);
}

// The digits are a minimum, so 12345 stays whole at four. The minus sign is not counted: -5
// becomes "-0005". The lowest 64-bit value has no positive counterpart, so turning it around
// before writing would overflow.
TEST(AnalyticsPadding, WritesAtLeastTheDigitsAsked) {
    struct Case {
        int64_t m_Value;
        int m_Digits;
        const char* m_Text;
    };
    for (const Case& c :
         {Case{7, 4, "0007"}, Case{12, 6, "000012"}, Case{35, 6, "000035"}, Case{12345, 4, "12345"},
          Case{0, 4, "0000"}, Case{-5, 4, "-0005"}, Case{INT64_MIN, 4, "-9223372036854775808"}}) {
        EXPECT_EQ(QXAnalyticsLogic::Padded(c.m_Value, c.m_Digits), c.m_Text) << c.m_Value;
    }
}

// Amounts are padded to six digits and levels to four, so that they sort as text in the order of
// their numbers: "000003" comes before "000035".
TEST_F(AnalyticsTest, HintEventsPadTheirAmountsAndLevel) {
    RecordingAnalytics::Install(&m_Calls);
    QXAnalyticsLogic::LogHintEarned(3, 35, "DailyRewardAds", 12);
    QXAnalyticsLogic::LogHintUsed(1, 34, "Hard", 7);
    const std::vector<RecordedCall> expected = {
        {"LogEvent",
         "itemern_Hint",
         {{"RewardAmount", "000003"},
          {"TotalAmount", "000035"},
          {"Place", "DailyRewardAds"},
          {"FieldLevel", "0012"}}},
        {"LogEvent",
         "itemuse_Hint",
         {{"UseAmount", "000001"}, {"TotalAmount", "000034"}, {"Place", "Hard"}, {"FieldLevel", "0007"}}},
    };
    EXPECT_EQ(m_Calls, expected);
}

// The kind picks the event's prefix and the star reward, the outcome picks the ending and whether
// there is a reward at all. DailyRandom has its own prefix but takes Daily's three stars, and a
// failed stage reports 0 whatever the kind. Only the level is padded; moves, turns and seconds go
// out as plain numbers.
TEST_F(AnalyticsTest, StageResultNamesTheEventByKindAndOutcomeAndRewardsOnlyAClear) {
    auto* common = new QXContentsCommonCategory("ContentsCommon");
    common->NormalClearRewardStar = 1;
    common->HardClearRewardStar = 2;
    common->DailyClearRewardStar = 3;
    std::unique_ptr<QXContentsCommonCategory> owner(common);
    Module::SGT<QXContentsCommonCategory>::Set(common);
    Module::SGT<QXUserDataManager>::Create()->Initialize();
    // The remaining hints are not passed to LogStageResult; the "5" in the expected event is read
    // from the account data.
    Module::SGT<QXUserDataManager>::Instance()->Get<QXAccountData>()->SetHintCount(5);
    RecordingAnalytics::Install(&m_Calls);

    struct Case {
        QXFieldType m_Type;
        bool m_Cleared;
        const char* m_Event;
        const char* m_Star;
    };
    for (const Case& c : {Case{QXFieldType::Normal, true, "lvln_ClearStage", "1"},
                          Case{QXFieldType::Hard, true, "lvlh_ClearStage", "2"},
                          Case{QXFieldType::Daily, true, "lvld_ClearStage", "3"},
                          Case{QXFieldType::DailyRandom, true, "lvldr_ClearStage", "3"},
                          Case{QXFieldType::Normal, false, "lvln_FailedStage", "0"},
                          Case{QXFieldType::DailyRandom, false, "lvldr_FailedStage", "0"}}) {
        m_Calls.clear();
        QXAnalyticsLogic::LogStageResult(c.m_Type, c.m_Cleared, 12, 40, 9, 75, 2, 4, {4, 9, 17}, {});
        // Block lists are joined with commas, so {4, 9, 17} becomes "4,9,17" and an empty list an
        // empty text; its parameter is still sent.
        const RecordedCall expected = {"LogEvent",
                                       c.m_Event,
                                       {{"FieldLevel", "0012"},
                                        {"TotalMoveCount", "40"},
                                        {"TotalRotateCount", "9"},
                                        {"PlayTimeSec", "75"},
                                        {"UseHintCount", "2"},
                                        {"RemainHintCount", "5"},
                                        {"RewardStar", c.m_Star},
                                        {"FirstMatchBlockID", "4"},
                                        {"BestMoveBlockIDs", "4,9,17"},
                                        {"BestRotateBlockIDs", ""}}};
        ASSERT_EQ(m_Calls.size(), 1u) << c.m_Event;
        EXPECT_EQ(m_Calls[0], expected);
    }
    // The slot points at the category that `owner` deletes when this test's body ends, so it is
    // emptied here, before TearDown.
    Module::SGT<QXContentsCommonCategory>::Clear();

    m_Calls.clear();
    // MaxCount is not a kind of stage and has no event name, so nothing at all is logged.
    QXAnalyticsLogic::LogStageResult(QXFieldType::MaxCount, true, 1, 0, 0, 0, 0, 0, {}, {});
    EXPECT_TRUE(m_Calls.empty());
}

} // namespace
