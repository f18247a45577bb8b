#include "meta/contents/QXContentsEventSender.h"
#include "meta/prefs/QXPlayerPref.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "tests/meta_contents/ContentsFixture.h"

namespace {

using Slot = QXIngameLocalData::LocalData_StageInfo;
using SlotType = QXIngameLocalData::LocalDataType;

constexpr SlotType kSlots[] = {SlotType::NormalStageInfo, SlotType::HardStageInfo, SlotType::DailyStageInfo};

class NewAccountResetTest : public ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        QXIngameLocalData::Initialize();
    }
    void TearDown() override {
        QXIngameLocalData::Release();
        ContentsTest::TearDown();
    }

    static Slot& SlotOf(SlotType type) { return *QXIngameLocalData::GetLocalData<Slot>(type); }
};

TEST_F(NewAccountResetTest, NewAccountDropsThePreviousPlayersFlagsAndStagesInProgress) {
    m_Db.Account().m_UserID = "guest12345";
    QXPlayerPrefLogic::SetDeveloperMode(true);
    QXPlayerPrefLogic::SetSpareFlag(true);
    QXPlayerPrefLogic::MarkIntersAdsShown();
    QXPlayerPrefLogic::MarkIngameNewObjectSeen(3);
    for (const SlotType type : kSlots) {
        QXStageSaveData& record = SlotOf(type).GetData().SaveStageData;
        record.StageMapUID = 40 + static_cast<uint32_t>(type);
        record.SaveBlockDataList.push_back({});
        SlotOf(type).Save();
    }

    QXContentsEventSender::CreateAccount(nullptr);

    EXPECT_FALSE(QXPlayerPrefLogic::IsDeveloperMode());
    EXPECT_FALSE(QXPlayerPrefLogic::IsSpareFlagOn());
    EXPECT_FALSE(QXPlayerPrefLogic::IsIntersAdsShown());
    EXPECT_FALSE(QXPlayerPrefLogic::IsIngameNewObjectUnseen(3)) << "the seen marks belong to the device";
    for (const SlotType type : kSlots) {
        SCOPED_TRACE(QXIngameLocalData::TypeName(type));
        // What a later run would read back, not only the record in memory.
        SlotOf(type).Load();
        const QXStageSaveData& record = SlotOf(type).GetData().SaveStageData;
        EXPECT_EQ(record.StageMapUID, 0u);
        EXPECT_TRUE(record.SaveBlockDataList.empty());
    }
    EXPECT_NE(m_Db.Account().m_UserID, "guest12345");
}

} // namespace
