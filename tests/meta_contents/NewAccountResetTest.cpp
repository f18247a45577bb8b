/*
 * Checks what QXContentsEventSender::CreateAccount clears, and what it leaves, on a device that
 * already had a player. The tests first fill the preferences, stage slots or options, send the
 * event, and then read the state back, from storage where a later run would see it. Player flags,
 * stages in progress and the rating state are reset; the seen marks and the sound, graphics and
 * push options stay.
 */
#include "meta/contents/QXContentsEventSender.h"
#include "meta/option/QXOptionSystem.h"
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
        // The slots are set up after the base fixture and released before it, so they live wholly
        // within its lifetime.
        QXIngameLocalData::Initialize();
    }
    void TearDown() override {
        QXIngameLocalData::Release();
        ContentsTest::TearDown();
    }

    // Hands out the live slot, so changes go straight into it. It may be called only between
    // Initialize and Release.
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
        // Gives each slot an id of its own that is not 0, so an untouched slot cannot pass for a
        // cleared one.
        record.StageMapUID = 40 + static_cast<uint32_t>(type);
        record.SaveBlockDataList.push_back({});
        // Stored as well, so that the Load after the event would bring the old stage back if only
        // the memory had been cleared.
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

TEST_F(NewAccountResetTest, NewAccountIsAskedForARatingAgainAndKeepsTheDevicesOtherOptions) {
    QXOptionSystem options;
    options.Load();
    // The singleton points at a local object, so it is cleared again before that object goes out
    // of scope.
    Module::SGT<QXOptionSystem>::Set(&options);
    QXSoundOptionData sound;
    sound.m_SFXMute = true;
    options.SetSoundOption(sound);
    options.SetGraphicLevel(3);
    QXPushOptionData push;
    push.m_UsePush = false;
    options.SetPushOption(push);
    // Both values differ from the ones expected below, so finding those shows a reset.
    options.SetAppEvaluateOption(QXOptionDefines::AppEvaluateShowType::DontShow, "638400000000000000");

    QXContentsEventSender::CreateAccount(nullptr);
    Module::SGT<QXOptionSystem>::Clear();

    // What the next start reads.
    eng::Prefs::Reload();
    // A second object, because the first still holds its values in memory and would hide a missing
    // write.
    QXOptionSystem next;
    next.Load();
    EXPECT_EQ(next.GetAppEvaluateOption().m_AppEvaluateShowType,
              QXOptionDefines::AppEvaluateShowType::FirstShow);
    EXPECT_EQ(next.GetAppEvaluateOption().m_AfterShowCheckStartUtcTicks, "0");
    EXPECT_TRUE(next.GetSoundOption().m_SFXMute);
    EXPECT_EQ(next.GetGraphicLevel(), 3);
    EXPECT_FALSE(next.GetPushOption().m_UsePush);
}

TEST_F(NewAccountResetTest, WithoutOptionsANewAccountStoresNoRating) {
    // No option system is registered here, so the event must get by without one and leave no
    // rating key behind.
    QXContentsEventSender::CreateAccount(nullptr);
    EXPECT_FALSE(
        Module::QXPlayerPref::HasKey("C4289AC9-D2AD-4C31-A11C-6DB7155412F3QXAppEvaluateOptionData0.0.0.1"));
}

} // namespace
