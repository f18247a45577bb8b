/*
 * Checks how a stage in progress is written to a save record, stored in a preference slot for its
 * mode, read back and accepted or refused. The fixture builds a setting, a board, counters and a
 * command history that agree with one another, and Write turns them into a record. Tests then
 * alter one side, or go through Save and Reboot, and ask IsSaveDataValid or read the slot again.
 * The slots are static state shared by the tests, so SetUp initialises them and TearDown releases
 * them. A separate test covers the counter rules of QXIngameInfoData.
 */
#include "app/single/SGT.h"
#include "engine/core/Screen.h"
#include "engine/io/Prefs.h"
#include "meta/save/QXLocalDB.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/save/QXStageSaveData.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"
#include "tests/support/TempDataDir.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Slot = QXIngameLocalData::LocalData_StageInfo;
using SlotType = QXIngameLocalData::LocalDataType;

// A 3 x 1 stage: a movable tile on the board, a static one, an empty cell whose
// tile is off in the scatter area, plus a hint mark on the first cell.
class StageProgressSaveTest : public TempDataDirTest {
protected:
    // The board repeats the sizes and snap counts of the map info by hand. Both must change
    // together, since records are checked against the setting while the tiles come from the board.
    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::Screen::SetSize(720, 1280);
        m_Setting.FieldType = QXFieldType::Normal;
        QXIngameSettingStageMapInfo& map = *m_Setting.StageMapInfo;
        map.StageMapUID = 1001;
        map.BorderSizeX = 3;
        map.BorderSizeY = 1;
        map.SnapSize = 24;
        map.UseSnapCount_Space = 7;
        map.UseSnapCount_Board = 9;
        map.BlockInfoList.resize(3);
        map.BlockInfoList[0].Set(0, 0, QXBlockKindType::T_003, QXBlockRotateType::CW_90, false, true);
        map.BlockInfoList[1].Set(1, 0, QXBlockKindType::T_004, QXBlockRotateType::CW_0, true, false);
        map.BlockInfoList[2].Set(2, 0, QXBlockKindType::T_005, QXBlockRotateType::CW_0, false, true);

        m_Board.Initialize();
        m_Board.SetupBoard(3, 1, 7, 9);
        m_Board.SetupSpace(12, 20, 24);
        for (int i = 0; i < 3; ++i) {
            m_Board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
            QX3MBlock* tile = m_Board.GetBlockById(i);
            tile->m_Kind = map.BlockInfoList[static_cast<size_t>(i)].GetKindType();
        }
        QX3MBlock* onBoard = m_Board.GetBlockById(0);
        // The rotation differs from the CW_90 in the layout, so a test can tell whether a record
        // took the tile's current state or the layout's.
        onBoard->m_Rotation = QXBlockRotateType::CW_270;
        onBoard->m_MoveCount = 2;
        onBoard->m_RotateCount = 3;
        QXInGameUtil::PutTileInCell(m_Board.GetBoardCellByIndex(0), onBoard, m_Board);
        QX3MBlock* fixed = m_Board.GetBlockById(1);
        fixed->m_IsStatic = true;
        // The cell and its tile are both static, and the cell also carries a hint, which gives the
        // writer a hint that it must leave out.
        m_Board.GetBoardCellByIndex(1)->m_IsStatic = true;
        m_Board.GetBoardCellByIndex(1)->m_IsHint = true;
        QXInGameUtil::PutTileInCell(m_Board.GetBoardCellByIndex(1), fixed, m_Board);
        QX3MBlock* scattered = m_Board.GetBlockById(2);
        scattered->m_MoveCount = 1;
        QXInGameUtil::PutTileInCell(m_Board.GetSpaceCell(4, 6), scattered, m_Board);
        m_Board.GetBoardCellByIndex(0)->m_IsHint = true;

        m_Info.SetFieldInfo(55, 5, QXFieldType::Normal);
        m_Info.SetStageMapUID(1001);
        // The arguments are moves, rotations, hints and the first matched block id, as the
        // expectations on the record show. The three moves are the tiles' own 2 + 1, and the three
        // rotations all belong to tile 0.
        m_Info.SetCounters(3, 3, 1, 0);
        m_Random.SetSeed(4242);
        m_History = {{0, 2, 0, 4, 6, 1, 0}, {1, 0, 1, 0, 0, 0, 0}};
        // Slots read the preferences when they are initialised, so this must come after the base
        // class has set up its data directory.
        QXIngameLocalData::Initialize();
    }
    void TearDown() override {
        QXIngameLocalData::Release();
        // The ad removal test registers a database that lives on its own stack. Clearing the
        // pointer here keeps it from reaching the next test.
        Module::SGT<QXLocalDB>::Clear();
        eng::Screen::Reset();
        TempDataDirTest::TearDown();
    }

    Slot& NormalSlot() { return *QXIngameLocalData::GetLocalData<Slot>(SlotType::NormalStageInfo); }

    // Returns the record it was given, so a call can be chained into a field check or into Clear.
    // The default time of 12.4 seconds has a fraction, which shows the rounding to 12.
    QXStageSaveData& Write(QXStageSaveData& record, float playingTime = 12.4f) {
        return QXInGameUtil::WriteSaveData(record, m_Setting, m_Info, m_Board, m_History, playingTime,
                                           m_Random);
    }

    // Drops the slots' memory and reads them back from the preference file.
    static void Reboot() {
        // The order matters: the slots' memory goes first, then the preferences are read again
        // from disk, and the new slots load from those. Fetch a slot again after this call instead
        // of keeping a reference from before it.
        QXIngameLocalData::Release();
        eng::Prefs::Reload();
        QXIngameLocalData::Initialize();
    }

    QXIngameSettingData m_Setting;
    QX3MBoard m_Board;
    QXIngameInfoData m_Info;
    QXRandom m_Random;
    std::vector<QXStageSaveCommandData> m_History;
};

TEST_F(StageProgressSaveTest, WriteTakesMovableTilesHintsAndHistory) {
    QXStageSaveData record;
    Write(record);
    EXPECT_FALSE(record.IsBanner);
    EXPECT_EQ(record.StageMapUID, 1001U);
    // The checksum comes from the layout in the setting, not from where the tiles lie now, so
    // moving tiles does not make a record stale.
    EXPECT_EQ(record.InitBoardCrc, m_Setting.StageMapInfo->CalcBoardCrc());
    EXPECT_EQ(record.ScreenWidth, 720);
    EXPECT_EQ(record.ScreenHeight, 1280);
    EXPECT_EQ(record.BoardSizeX, 3);
    EXPECT_EQ(record.BoardSizeY, 1);
    EXPECT_EQ(record.SnapSize, 24);
    EXPECT_EQ(record.SnapCountSpace, 7);
    EXPECT_EQ(record.SnapCountBoard, 9);
    EXPECT_EQ(record.SpaceSizeX, 12);
    EXPECT_EQ(record.SpaceSizeY, 20);
    EXPECT_EQ(record.PlayingTime, 12);
    EXPECT_EQ(record.TotalMoveCount, 3);
    EXPECT_EQ(record.TotalRotateCount, 3);
    EXPECT_EQ(record.UseHintCount, 1);
    EXPECT_EQ(record.FirstExactlyMatchBlockID, 0);
    EXPECT_EQ(record.InitRandomSeed, 4242);

    ASSERT_EQ(record.SaveBlockDataList.size(), 2U) << "the static tile is not saved";
    const QXStageSaveBlockData& first = record.SaveBlockDataList[0];
    // The block list skips static tiles, so an entry's index is not its block id: entry 0 is tile
    // 0, but entry 1 is tile 2.
    EXPECT_EQ(first.BlockID, 0);
    EXPECT_EQ(first.X, 0);
    EXPECT_EQ(first.CellRegionType, static_cast<int>(QXCellRegionType::Board));
    EXPECT_EQ(first.BlockRotateType, static_cast<int>(QXBlockRotateType::CW_270));
    EXPECT_EQ(first.MoveCount, 2);
    EXPECT_EQ(first.RotateCount, 3);
    const QXStageSaveBlockData& second = record.SaveBlockDataList[1];
    EXPECT_EQ(second.BlockID, 2);
    EXPECT_EQ(second.X, 4);
    EXPECT_EQ(second.Y, 6);
    EXPECT_EQ(second.CellRegionType, static_cast<int>(QXCellRegionType::Space));

    // Cells 0 and 1 both carry a hint. Cell 1 is static, which leaves one entry.
    ASSERT_EQ(record.SaveCellDataList.size(), 1U) << "a static cell's hint is not saved";
    EXPECT_EQ(record.SaveCellDataList[0].X, 0);
    EXPECT_TRUE(record.SaveCellDataList[0].IsHint);
    ASSERT_EQ(record.SaveCommandDataList.size(), 2U);
    // Value4 is the fifth number of a history entry, after CommandType, so the first entry {0, 2,
    // 0, 4, 6, 1, 0} gives 6.
    EXPECT_EQ(record.SaveCommandDataList[0].Value4, 6);
    EXPECT_EQ(record.SaveCommandDataList[1].CommandType, 1);

    // A second write replaces the lists instead of appending.
    Write(record);
    EXPECT_EQ(record.SaveBlockDataList.size(), 2U);
    EXPECT_EQ(record.SaveCommandDataList.size(), 2U);
}

TEST_F(StageProgressSaveTest, PlayingTimeRoundsHalvesToEven) {
    // The two halves are both needed. Rounding half up would turn 2.5 into 3, and cutting off the
    // fraction would turn 3.5 into 3, while half to even gives 2 and 4.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {2.5f, 2}, {3.5f, 4}, {3.49f, 3}, {59.51f, 60}};
    QXStageSaveData record;
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(Write(record, seconds).PlayingTime, expected) << seconds;
    }
}

TEST_F(StageProgressSaveTest, SavedSlotSurvivesARestartUnderItsKey) {
    Write(NormalSlot().GetData().SaveStageData);
    NormalSlot().Save();
    // The version is part of the key, so changing it makes games stored under the old key
    // unreachable.
    const std::string text = eng::Prefs::GetString("IngameData_NormalStageInfo_1.0.0.3");
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // check. It also fixes the order of the first members in the stored text.
    EXPECT_EQ(text.rfind(R"({"SaveStageData":{"IsBanner":false,"StageMapUID":1001,"InitBoardCrc":)", 0), 0U)
        << text;
    // Enums are stored as numbers: the Board region is 1 and CW_270 is 3. Renumbering either enum
    // would change the meaning of games already saved.
    EXPECT_NE(text.find(R"({"BlockID":0,"X":0,"Y":0,"CellRegionType":1,"BlockRotateType":3,)"),
              std::string::npos);

    Reboot();
    // The fixture has not changed since the save, so a second Write gives the values the loaded
    // record must have. Comparing both as JSON covers every serialised member without naming them.
    QXStageSaveData expected;
    Write(expected);
    const QXStageSaveData& loaded = NormalSlot().GetData().SaveStageData;
    EXPECT_EQ(nlohmann::ordered_json(loaded), nlohmann::ordered_json(expected));
    EXPECT_TRUE(QXInGameUtil::IsSaveDataValid(m_Setting, &loaded));
    // Saving one mode must not touch another, so the hard slot still has stage 0, which means no
    // saved game.
    EXPECT_EQ(
        QXIngameLocalData::GetLocalData<Slot>(SlotType::HardStageInfo)->GetData().SaveStageData.StageMapUID,
        0U);
}

TEST_F(StageProgressSaveTest, EveryMismatchDiscardsTheSavedGame) {
    struct Case {
        const char* name;
        std::function<void(QXIngameSettingData&, QXStageSaveData&)> change;
    };
    // Each change breaks one condition while the others still hold, so a refusal can be traced to
    // that condition. The first case changes nothing and proves that the starting pair is
    // accepted. In the second, both ids become 0 and therefore match, so the refusal has to come
    // from the zero itself.
    const Case cases[] = {
        {"nothing", [](QXIngameSettingData&, QXStageSaveData&) {}},
        {"setting without stage",
         [](QXIngameSettingData& s, QXStageSaveData& r) {
             s.StageMapInfo->StageMapUID = 0;
             r.StageMapUID = 0;
         }},
        {"ad state", [](QXIngameSettingData&, QXStageSaveData& r) { r.IsBanner = true; }},
        {"other stage", [](QXIngameSettingData&, QXStageSaveData& r) { r.StageMapUID = 1002; }},
        {"layout edited",
         [](QXIngameSettingData& s, QXStageSaveData&) {
             // The record was written with CW_0 for this block, so its stored checksum no longer
             // equals the one computed from the setting.
             s.StageMapInfo->BlockInfoList[2].SetRotateType(QXBlockRotateType::CW_90);
         }},
        {"board width", [](QXIngameSettingData&, QXStageSaveData& r) { r.BoardSizeX = 4; }},
        {"board height", [](QXIngameSettingData&, QXStageSaveData& r) { r.BoardSizeY = 2; }},
        {"screen width", [](QXIngameSettingData&, QXStageSaveData& r) { r.ScreenWidth = 1280; }},
        {"screen height", [](QXIngameSettingData&, QXStageSaveData& r) { r.ScreenHeight = 720; }},
        {"snap size", [](QXIngameSettingData& s, QXStageSaveData&) { s.StageMapInfo->SnapSize = 30; }},
        {"board snap count", [](QXIngameSettingData&, QXStageSaveData& r) { r.SnapCountBoard = 8; }},
        {"space snap count", [](QXIngameSettingData&, QXStageSaveData& r) { r.SnapCountSpace = 8; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The map info is copied by value, so a case that edits the setting leaves m_Setting
        // intact for the cases after it.
        QXIngameSettingData setting;
        *setting.StageMapInfo = *m_Setting.StageMapInfo;
        QXStageSaveData record;
        Write(record);
        c.change(setting, record);
        EXPECT_EQ(QXInGameUtil::IsSaveDataValid(setting, &record), std::string(c.name) == "nothing");
    }
    EXPECT_FALSE(QXInGameUtil::IsSaveDataValid(m_Setting, nullptr));
    QXStageSaveData cleared;
    // Clear sets the stage id back to 0, and that alone is enough for the record to be refused.
    Write(cleared).Clear();
    EXPECT_FALSE(QXInGameUtil::IsSaveDataValid(m_Setting, &cleared));
}

TEST_F(StageProgressSaveTest, BuyingAdRemovalDiscardsGamesSavedBefore) {
    QXStageSaveData before;
    Write(before);
    QXLocalDB db;
    // Until now no database was registered, and the record was written with IsBanner false.
    // Validation compares the stored flag with the current purchase state, so the same record is
    // refused as soon as that state changes.
    Module::SGT<QXLocalDB>::Set(&db);
    db.Purchase().m_IsVipUser = true;
    EXPECT_FALSE(QXInGameUtil::IsSaveDataValid(m_Setting, &before));
    QXStageSaveData after;
    // A record written after the purchase carries the new flag and matches again, so the purchase
    // costs the player the older game but not later ones.
    EXPECT_TRUE(Write(after).IsBanner);
    EXPECT_TRUE(QXInGameUtil::IsSaveDataValid(m_Setting, &after));
}

TEST_F(StageProgressSaveTest, DamagedEntriesStartTheStageFresh) {
    // The entries go from text that does not parse, through a wrong root type, to single members
    // of a wrong type or range, such as 1e300 for an integer, 1 for a bool or a fraction for the
    // checksum. One bad member discards the whole record: most entries hold a readable stage id of
    // 1001, yet 0 is expected.
    const char* cases[] = {
        "not json at all",
        "[]",
        "42",
        R"({"SaveStageData": 5})",
        R"({"SaveStageData": {"StageMapUID": "1001"}})",
        R"({"SaveStageData": {"StageMapUID": 1001, "SnapSize": 1e300}})",
        R"({"SaveStageData": {"StageMapUID": 1001, "SaveBlockDataList": {"BlockID": 1}}})",
        R"({"SaveStageData": {"StageMapUID": 1001, "SaveBlockDataList": [7]}})",
        R"({"SaveStageData": {"StageMapUID": 1001, "SaveCellDataList": [{"IsHint": 1}]}})",
        R"({"SaveStageData": {"StageMapUID": 1001, "IsBanner": null}})",
        R"({"SaveStageData": {"StageMapUID": 1001, "InitBoardCrc": 2.5}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        eng::Prefs::SetString("IngameData_NormalStageInfo_1.0.0.3", text);
        // Load reports success even for a damaged entry. Callers learn that there is no game from
        // the stage id of 0, not from the return value.
        ASSERT_TRUE(NormalSlot().Load());
        const QXStageSaveData& record = NormalSlot().GetData().SaveStageData;
        EXPECT_EQ(record.StageMapUID, 0U);
        EXPECT_TRUE(record.SaveBlockDataList.empty());
        EXPECT_FALSE(QXInGameUtil::IsSaveDataValid(m_Setting, &record));
    }
}

TEST_F(StageProgressSaveTest, AbsentMembersKeepTheirFreshValues) {
    // A missing member is not damage. The record is kept, and what the text leaves out has its
    // default, also inside list entries: the cell with just Y gets X 0 and no hint.
    eng::Prefs::SetString("IngameData_HardStageInfo_1.0.0.3",
                          R"({"SaveStageData": {"StageMapUID": 7, "SaveCellDataList": [{"Y": 3}]}})");
    Slot& slot = *QXIngameLocalData::GetLocalData<Slot>(SlotType::HardStageInfo);
    slot.Load();
    const QXStageSaveData& record = slot.GetData().SaveStageData;
    EXPECT_EQ(record.StageMapUID, 7U);
    EXPECT_EQ(record.SnapSize, 0);
    ASSERT_EQ(record.SaveCellDataList.size(), 1U);
    EXPECT_EQ(record.SaveCellDataList[0].X, 0);
    EXPECT_EQ(record.SaveCellDataList[0].Y, 3);
    EXPECT_FALSE(record.SaveCellDataList[0].IsHint);
}

TEST_F(StageProgressSaveTest, SolvingClearsTheSlotButKeepsTheCounters) {
    QXStageSaveData& record = NormalSlot().GetData().SaveStageData;
    Write(record);
    // The game is saved before the reset, so the file holds a real record and the empty one read
    // after Reboot must come from ResetAndSave.
    NormalSlot().Save();
    NormalSlot().ResetAndSave();
    Reboot();
    const QXStageSaveData& loaded = NormalSlot().GetData().SaveStageData;
    EXPECT_EQ(loaded.StageMapUID, 0U);
    EXPECT_EQ(loaded.ScreenWidth, 0);
    EXPECT_EQ(loaded.PlayingTime, 0);
    EXPECT_TRUE(loaded.SaveBlockDataList.empty());
    EXPECT_TRUE(loaded.SaveCellDataList.empty());
    EXPECT_TRUE(loaded.SaveCommandDataList.empty());
    // A cleared record is therefore not equal to a new one. Test the stage id to see whether a
    // slot is empty, not the counters.
    EXPECT_EQ(loaded.TotalMoveCount, 3) << "clearing leaves the fields after the playing time";
    EXPECT_EQ(loaded.InitRandomSeed, 4242);
}

TEST_F(StageProgressSaveTest, SlotsAreChosenByStageMode) {
    // Daily and DailyRandom share one slot, so saving one replaces the game of the other. MaxCount
    // and the undeclared value 9 both map to SlotType::MaxCount, which has no slot.
    const std::pair<QXFieldType, SlotType> cases[] = {
        {QXFieldType::Normal, SlotType::NormalStageInfo},
        {QXFieldType::Hard, SlotType::HardStageInfo},
        {QXFieldType::Daily, SlotType::DailyStageInfo},
        {QXFieldType::DailyRandom, SlotType::DailyStageInfo},
        {QXFieldType::MaxCount, SlotType::MaxCount},
        {static_cast<QXFieldType>(9), SlotType::MaxCount},
    };
    for (const auto& [field, slot] : cases) {
        EXPECT_EQ(QXInGameUtil::FieldTypeToLocalDataType(field), slot) << static_cast<int>(field);
    }
    const std::pair<SlotType, const char*> keys[] = {
        {SlotType::NormalStageInfo, "IngameData_NormalStageInfo_1.0.0.3"},
        {SlotType::HardStageInfo, "IngameData_HardStageInfo_1.0.0.3"},
        {SlotType::DailyStageInfo, "IngameData_DailyStageInfo_1.0.0.3"},
    };
    for (const auto& [type, key] : keys) {
        const Slot* slot = QXIngameLocalData::GetLocalData<Slot>(type);
        ASSERT_NE(slot, nullptr) << key;
        EXPECT_EQ(slot->GetKey(), key);
    }
    // Types without a slot give null from both lookup and creation, including a negative value, so
    // a caller that maps an unknown mode has to check for null.
    EXPECT_EQ(QXIngameLocalData::GetLocalData<Slot>(SlotType::MaxCount), nullptr);
    EXPECT_EQ(QXIngameLocalData::CreateLocalData(SlotType::MaxCount), nullptr);
    EXPECT_EQ(QXIngameLocalData::CreateLocalData(static_cast<SlotType>(-1)), nullptr);
}

TEST_F(StageProgressSaveTest, ResetAllClearsEveryModeOnDisk) {
    for (const SlotType type :
         {SlotType::NormalStageInfo, SlotType::HardStageInfo, SlotType::DailyStageInfo}) {
        Slot& slot = *QXIngameLocalData::GetLocalData<Slot>(type);
        // Each slot gets a real game on disk first. Otherwise the zero ids after Reboot would
        // prove nothing about ResetAll.
        Write(slot.GetData().SaveStageData);
        slot.Save();
    }
    QXIngameLocalData::ResetAll();
    Reboot();
    for (const SlotType type :
         {SlotType::NormalStageInfo, SlotType::HardStageInfo, SlotType::DailyStageInfo}) {
        EXPECT_EQ(QXIngameLocalData::GetLocalData<Slot>(type)->GetData().SaveStageData.StageMapUID, 0U)
            << static_cast<int>(type);
    }
}

TEST(IngameInfoDataTest, CountersStayInRange) {
    QXIngameInfoData info;
    EXPECT_EQ(info.GetFirstExactlyMatchBlockID(), -1);
    // Decreasing at zero leaves zero. An undo without a matching move therefore cannot make the
    // totals negative.
    info.DecreaseMoveCount();
    info.DecreaseRotateCount();
    info.DecreaseResultHold();
    EXPECT_EQ(info.GetTotalMoveCount(), 0);
    EXPECT_EQ(info.GetTotalRotateCount(), 0);
    EXPECT_EQ(info.GetResultHoldCount(), 0);
    info.SetFirstExactlyMatchBlockID(4);
    // The first id wins: after 4 is set, 6 is ignored until Reset puts back -1, the value for no
    // match yet. Block id 0 is valid, so it cannot serve as that marker.
    info.SetFirstExactlyMatchBlockID(6);
    EXPECT_EQ(info.GetFirstExactlyMatchBlockID(), 4);
    info.IncreaseMoveCount();
    info.IncreaseRotateCount();
    info.IncreaseHintCount();
    info.IncreaseResultHold();
    EXPECT_TRUE(info.IsResultHeld());
    info.SetStageMapUID(9);
    info.Reset();
    EXPECT_EQ(info.GetTotalMoveCount(), 0);
    EXPECT_EQ(info.GetTotalRotateCount(), 0);
    EXPECT_EQ(info.GetUseHintCount(), 0);
    EXPECT_EQ(info.GetFirstExactlyMatchBlockID(), -1);
    EXPECT_FALSE(info.IsResultHeld());
    EXPECT_EQ(info.GetStageMapUID(), 9U) << "the stage stays until the next set-up names another";
}

} // namespace
