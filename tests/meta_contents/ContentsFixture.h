/*
 * Sets up the surroundings that a contents event works with, so that tests run against known
 * tables, a fixed time and recorded analytics calls. SetUp registers the fixture's own members as
 * the global singletons, and TearDown takes them out again before those members are destroyed. A
 * derived fixture therefore calls the base SetUp first and the base TearDown last.
 */
#pragma once

#include "app/single/SGT.h"
#include "app/time/QXDeviceClock.h"
#include "app/time/QXTime.h"
#include "engine/core/World.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/system/QXSystemInfo.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tests/platform_analytics/RecordingAnalytics.h"
#include "tests/support/TempDataDir.h"

#include <initializer_list>
#include <memory>

class FixedClock : public QXDeviceClock {
public:
    FixedClock(std::int64_t unixSeconds, int offsetSeconds) : m_Unix(unixSeconds), m_Offset(offsetSeconds) {}
    // Ticks are 100 ns long, ten million to a second.
    std::int64_t UnixTicks() const override { return m_Unix * 10000000; }
    int UtcOffsetSeconds(std::int64_t) const override { return m_Offset; }

private:
    std::int64_t m_Unix;
    int m_Offset;
};

// A loaded save store, empty user data, small tables and a recording analytics
// service: everything a contents event touches.
class ContentsTest : public TempDataDirTest {
protected:
    // 2027-01-01 00:00:00 UTC.
    static constexpr std::int64_t NewYear = 1798761600;

    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
        QXKey::SetLocalFileKey(0);
        m_Db.Initialize();
        m_Db.Load();
        Module::SGT<QXLocalDB>::Set(&m_Db);
        Module::SGT<QXUserDataManager>::Create()->Initialize();
        // The three star rewards differ, so a test notices when a clear pays out the reward of
        // another mode.
        m_Common.NormalClearRewardStar = 1;
        m_Common.HardClearRewardStar = 3;
        m_Common.DailyClearRewardStar = 2;
        m_Common.DailyReawrdHintCountSmall = 1;
        m_Common.DailyReawrdHintCountMedium = 2;
        m_Common.DailyReawrdHintCountLarge = 5;
        m_Common.InitHintCount = 3;
        m_Common.HardModeOpenLevel = 5;
        m_Common.HardFieldNeedClearLevelPerHardLevel = 2;
        m_Common.DailyStageStartClearLevel = 1;
        Module::SGT<QXContentsCommonCategory>::Set(&m_Common);
        Fill(m_Fields.NormalFieldList, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        Fill(m_Fields.HardFieldList, {1, 2, 3});
        Fill(m_Fields.DailyFieldList, {1, 2});
        // Shares no level with the fixed daily list, so a level number tells which list it came
        // from.
        Fill(m_Fields.DailyRandomFieldList, {11, 12, 13});
        Module::SGT<QXFieldCategory>::Set(&m_Fields);
        SetClock(NewYear + 12 * 3600, 0);
        // The recorder writes into m_Calls, which is why TearDown releases analytics first.
        RecordingAnalytics::Install(&m_Calls);
    }

    void TearDown() override {
        QXAnalytics::Release();
        QXTime::SetDeviceClock(nullptr);
        QXSystemInfo::SetRegionTimeHour(0);
        Module::SGT<QXFieldCategory>::Clear();
        Module::SGT<QXContentsCommonCategory>::Clear();
        Module::SGT<QXUserDataManager>::Clear();
        Module::SGT<QXLocalDB>::Clear();
        eng::World::Get().Reset();
        TempDataDirTest::TearDown();
    }

    // Appends to the list without clearing it and sets nothing but the level.
    static void Fill(std::vector<std::unique_ptr<QXFieldData>>& list, std::initializer_list<int32_t> levels) {
        for (const int32_t level : levels) {
            list.push_back(std::make_unique<QXFieldData>());
            list.back()->Level = level;
        }
    }
    // Moves the clock and the region together. The region takes whole hours by integer division,
    // so an offset of 7200 gives 2, and offsets should be multiples of 3600.
    static void SetClock(std::int64_t unixSeconds, int offsetSeconds) {
        QXTime::SetDeviceClock(std::make_unique<FixedClock>(unixSeconds, offsetSeconds));
        // Local time is the time of the player's region.
        QXSystemInfo::SetRegionTimeHour(offsetSeconds / 3600);
    }
    static QXAccountData& AccountData() {
        return *Module::SGT<QXUserDataManager>::Instance()->Get<QXAccountData>();
    }

    // Keeps logged events only; user and property calls are left out.
    std::vector<std::string> EventNames() const { return LoggedEventNames(m_Calls); }

    QXLocalDB m_Db;
    QXContentsCommonCategory m_Common{"ContentsCommon"};
    QXFieldCategory m_Fields{"Field"};
    std::vector<RecordedCall> m_Calls;
};
