/*
 * Checks how a field type and level become the setting data that a stage starts from. The factory
 * finds the field record in the list for its type, follows its stage id to the stage record and
 * copies sizes, snap values and blocks into the map info. The fixture registers its own categories
 * and property table as the global ones, so the tests can remove a link of that chain and see what
 * is left. Two tests at the end cover the layout checksum that saved games are compared by.
 */
#include "puzzle/stage/setting/QXIngameDataFactory.h"

#include "app/single/SGT.h"
#include "engine/core/World.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/stage/data/QXBlockInfo.h"
#include "puzzle/stage/data/QXLayerData.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/data/QXStageData.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/field/data/QXFieldData.h"
#include "tests/screens_popup/RecordingPopups.h"
#include "tests/support/TempDataDir.h"

#include <memory>
#include <vector>

namespace {

std::unique_ptr<QXBlockInfo> Block(int x, int y, QXBlockKindType kind, QXBlockRotateType rotation,
                                   bool isStatic, bool isNew, bool unUseRandomRotate) {
    auto block = std::make_unique<QXBlockInfo>();
    block->X = x;
    block->Y = y;
    block->BlockKindType = kind;
    block->BlockRotateType = rotation;
    block->IsStatic = isStatic;
    block->IsNew = isNew;
    // The stage record stores the opt-out, while the setting stores its opposite: true here
    // becomes GetIsRandomRotate() false.
    block->IsUnUseRandomRotate = unUseRandomRotate;
    return block;
}

// Builds a stage whose three blocks differ on purpose: one is new and may be rotated, one is
// static and opts out of random rotation, and one is unusable. The list is shorter than the board
// of sizeX by 2 cells, and the setting takes just the blocks listed.
std::unique_ptr<QXStageData> Stage(uint32_t uid, int sizeX, int snapSize) {
    auto stage = std::make_unique<QXStageData>();
    stage->UID = uid;
    stage->RandomSeed = 77;
    stage->SnapSize = snapSize;
    stage->UseSnapCount_Space = 7;
    stage->UseSnapCount_Board = 9;
    stage->LayerData = std::make_unique<QXLayerData>();
    stage->LayerData->SizeX = sizeX;
    stage->LayerData->SizeY = 2;
    stage->LayerData->BlockList.push_back(
        Block(0, 0, QXBlockKindType::T_001, QXBlockRotateType::CW_90, false, true, false));
    stage->LayerData->BlockList.push_back(
        Block(1, 0, QXBlockKindType::T_002, QXBlockRotateType::CW_0, true, false, true));
    stage->LayerData->BlockList.push_back(
        Block(0, 1, QXBlockKindType::Unusable, QXBlockRotateType::CW_0, false, false, false));
    return stage;
}

std::unique_ptr<QXFieldData> Field(uint32_t uid, int level, uint32_t stageUID, QXFieldType type) {
    auto field = std::make_unique<QXFieldData>();
    field->UID = uid;
    field->Level = level;
    field->StageMapUID = stageUID;
    field->FieldType = type;
    return field;
}

class IngameDataFactoryTest : public TempDataDirTest {
protected:
    // The categories are members registered by pointer, so TearDown has to clear them before the
    // fixture is destroyed. The fields share levels and stages across types but have different
    // ids, which shows the list a record came from.
    void SetUp() override {
        TempDataDirTest::SetUp();
        // Each row pairs a largest board width with a snap size, in ascending order of width.
        Module::SGT<QXGamePropertyData>::Create("GamePropertyData", false)->m_SnapSizeInfoList = {
            {5, 30}, {7, 24}, {9, 20}};
        m_Stages.Datas.Add(501, Stage(501, 3, 14));
        m_Stages.Datas.Add(502, Stage(502, 3, 14));
        m_Fields.NormalFieldList.push_back(Field(11, 1, 501, QXFieldType::Normal));
        // Stage 999 is not in the catalogue, so level 2 is a field that exists while its stage
        // does not.
        m_Fields.NormalFieldList.push_back(Field(12, 2, 999, QXFieldType::Normal));
        m_Fields.HardFieldList.push_back(Field(21, 1, 501, QXFieldType::Hard));
        m_Fields.DailyFieldList.push_back(Field(31, 1, 501, QXFieldType::Daily));
        m_Fields.DailyRandomFieldList.push_back(Field(41, 1, 502, QXFieldType::DailyRandom));
        Module::SGT<QXStageCategory>::Set(&m_Stages);
        Module::SGT<QXFieldCategory>::Set(&m_Fields);
    }
    void TearDown() override {
        Module::SGT<QXFieldCategory>::Clear();
        Module::SGT<QXStageCategory>::Clear();
        // The property data was made with Create and is destroyed, whereas the categories belong
        // to the fixture and are just unregistered.
        Module::SGT<QXGamePropertyData>::Destroy();
        eng::World::Get().Reset();
        TempDataDirTest::TearDown();
    }

    static int CountNewMarks(const QXIngameSettingData& setting) {
        int marks = 0;
        for (const QXIngameSettingBlockInfo& block : setting.StageMapInfo->BlockInfoList) {
            marks += block.GetIsNew() ? 1 : 0;
        }
        return marks;
    }

    QXStageCategory m_Stages;
    QXFieldCategory m_Fields;
};

TEST_F(IngameDataFactoryTest, SnapSizeComesFromTheBoardWidthTableOnlyForTheDefaultSize) {
    struct Case {
        int storedSnapSize;
        int sizeX;
        int expected;
    };
    // A stored size of 15 is looked up by width. Width 6 is over the limit of 5 but within 7 and
    // gives 24, widths 1 and 5 give 30, and width 9 still fits the last row and gives 20. Width 10
    // is beyond the table and keeps 15. Other stored sizes, such as 14 and 30, pass through
    // whatever the width.
    const Case cases[] = {
        {15, 6, 24},  {15, 5, 30}, {15, 1, 30},  {15, 9, 20},
        {15, 10, 15}, {14, 6, 14}, {14, 10, 14}, {30, 6, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "snap " << c.storedSnapSize << " width " << c.sizeX);
        QXIngameSettingStageMapInfo info;
        const auto stage = Stage(7, c.sizeX, c.storedSnapSize);
        QXIngameDataFactory::ApplyStageData(&info, stage.get(), false);
        EXPECT_EQ(info.SnapSize, c.expected);
    }
}

TEST_F(IngameDataFactoryTest, WithoutPropertiesTheDefaultSnapSizeStays) {
    Module::SGT<QXGamePropertyData>::Destroy();
    // With the table, width 6 would give 24. Without it the stored size has to be returned instead
    // of reading a missing object.
    EXPECT_EQ(QXIngameDataFactory::ChooseSnapSize(15, 6), 15);
}

TEST_F(IngameDataFactoryTest, StageRecordFillsTheMapInfoInBoardOrder) {
    const auto setting = QXIngameDataFactory::CreateSettingData(QXFieldType::Hard, 1);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->FieldUID, 21U);
    EXPECT_EQ(setting->FieldLevel, 1);
    EXPECT_EQ(setting->FieldType, QXFieldType::Hard);
    EXPECT_EQ(setting->StagePlayingData, nullptr);
    const QXIngameSettingStageMapInfo& info = *setting->StageMapInfo;
    EXPECT_EQ(info.StageMapUID, 501U);
    EXPECT_EQ(info.BorderSizeX, 3);
    EXPECT_EQ(info.BorderSizeY, 2);
    EXPECT_EQ(info.RandomSeed, 77);
    // The stage stores 14, which is not the default, so the width table does not replace it.
    EXPECT_EQ(info.SnapSize, 14);
    EXPECT_EQ(info.UseSnapCount_Space, 7);
    EXPECT_EQ(info.UseSnapCount_Board, 9);
    ASSERT_EQ(info.BlockInfoList.size(), 3U);
    const QXIngameSettingBlockInfo& first = info.BlockInfoList[0];
    EXPECT_EQ(first.GetKindType(), QXBlockKindType::T_001);
    EXPECT_EQ(first.GetRotateType(), QXBlockRotateType::CW_90);
    EXPECT_FALSE(first.GetIsStatic());
    EXPECT_TRUE(first.GetIsRandomRotate());
    const QXIngameSettingBlockInfo& second = info.BlockInfoList[1];
    EXPECT_EQ(second.GetX(), 1);
    EXPECT_TRUE(second.GetIsStatic());
    EXPECT_FALSE(second.GetIsRandomRotate()) << "a block that opts out of random rotation keeps its rotation";
    // Unusable blocks stay in the list, so positions in it keep matching those of the stage
    // record.
    EXPECT_EQ(info.BlockInfoList[2].GetKindType(), QXBlockKindType::Unusable);
}

TEST_F(IngameDataFactoryTest, EachFieldTypeLooksInItsOwnList) {
    // The recorder must exist before the first lookup, since a failed one requests its popup while
    // the setting is being created.
    RecordingPopups recorder({QXPopupType::Error});
    std::vector<std::shared_ptr<QXPopupData>>& popups = recorder.m_Requests;
    struct Case {
        QXFieldType type;
        int level;
        uint32_t fieldUID; // 0: no setting data
    };
    // Level 1 exists in all four lists under different ids, so a search in the wrong list would
    // return a wrong id instead of failing. Normal has levels 1 and 2 and Hard just level 1, which
    // makes 3 and 2 the first missing ones. The last two types have no list at all.
    const Case cases[] = {
        {QXFieldType::Normal, 1, 11},      {QXFieldType::Hard, 1, 21},           {QXFieldType::Daily, 1, 31},
        {QXFieldType::DailyRandom, 1, 41}, {QXFieldType::Normal, 3, 0},          {QXFieldType::Hard, 2, 0},
        {QXFieldType::MaxCount, 1, 0},     {static_cast<QXFieldType>(-1), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " level " << c.level);
        // Emptying the requests for each case keeps an earlier failure from being counted again.
        popups.clear();
        const auto setting = QXIngameDataFactory::CreateSettingData(c.type, c.level);
        if (c.fieldUID == 0) {
            EXPECT_EQ(setting, nullptr);
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0]->PopupType, QXPopupType::Error) << "the player is told why";
            continue;
        }
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->FieldUID, c.fieldUID);
        EXPECT_TRUE(popups.empty());
    }
    // The overload that takes a field record accepts null and answers with null, so the result of
    // a failed search can be passed on directly.
    EXPECT_EQ(QXIngameDataFactory::CreateSettingData(nullptr), nullptr);
}

TEST_F(IngameDataFactoryTest, MissingStageOrLayerKeepsTheDefaultMapInfo) {
    // Adds the stage that field 12 points to, but without a layer. The first round does not see it
    // because the whole category is unregistered, and the second finds the record and stops at the
    // missing layer.
    m_Stages.Datas.Add(999, std::make_unique<QXStageData>());
    for (const bool withRecord : {false, true}) {
        SCOPED_TRACE(withRecord ? "record without layer" : "no record");
        if (!withRecord) {
            Module::SGT<QXStageCategory>::Clear();
        } else {
            Module::SGT<QXStageCategory>::Set(&m_Stages);
        }
        const auto setting = QXIngameDataFactory::CreateSettingData(QXFieldType::Normal, 2);
        // A missing field gives null, but a missing stage does not. Callers get a setting with an
        // 8 by 8 board, no blocks and stage id 0, so a non-null result does not prove that a stage
        // was loaded.
        ASSERT_NE(setting, nullptr);
        const QXIngameSettingStageMapInfo& info = *setting->StageMapInfo;
        EXPECT_EQ(info.StageMapUID, 0U);
        EXPECT_EQ(info.BorderSizeX, 8);
        EXPECT_EQ(info.BorderSizeY, 8);
        EXPECT_EQ(info.RandomSeed, 0);
        EXPECT_EQ(info.SnapSize, 0);
        EXPECT_TRUE(info.BlockInfoList.empty());
    }
}

TEST_F(IngameDataFactoryTest, NewKindMarksOnlyOnTheFirstStartOfANormalLevel) {
    // Creating the setting has a side effect: it marks the level as seen in the player
    // preferences. A second call for the same level therefore gives a different result, with no
    // new marks.
    const auto first = QXIngameDataFactory::CreateSettingData(QXFieldType::Normal, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CountNewMarks(*first), 1) << "only the block flagged new is marked";
    EXPECT_FALSE(QXPlayerPrefLogic::IsIngameNewObjectUnseen(1));
    const auto second = QXIngameDataFactory::CreateSettingData(QXFieldType::Normal, 1);
    EXPECT_EQ(CountNewMarks(*second), 0);

    for (const QXFieldType type : {QXFieldType::Hard, QXFieldType::Daily}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto other = QXIngameDataFactory::CreateSettingData(type, 1);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(CountNewMarks(*other), 0);
    }
    EXPECT_TRUE(QXPlayerPrefLogic::IsIngameNewObjectUnseen(2)) << "other levels keep their marks";
}

TEST(IngameSettingStageMapInfoTest, BoardCrcSumsTheLayoutButNotTheNewMarks) {
    QXIngameSettingStageMapInfo info;
    EXPECT_EQ(info.CalcBoardCrc(), 0);
    QXIngameSettingBlockInfo& block = info.BlockInfoList.emplace_back();
    // The checksum is a plain sum of the block's values. The position gives 2 + 3 and the static
    // flag 1, which leaves 3 for kind and rotation together and makes 9.
    block.Set(2, 3, QXBlockKindType::T_001, QXBlockRotateType::CW_90, true, false);
    EXPECT_EQ(info.CalcBoardCrc(), 9);
    // The new mark is gone after the first start. If it were counted, a game saved on that start
    // would be refused on the next one.
    block.SetNew(true);
    EXPECT_EQ(info.CalcBoardCrc(), 9);
    // This block sits at 0, 0 with no rotation, so it adds its kind and 1 for the one flag that is
    // set.
    info.BlockInfoList.emplace_back().Set(0, 0, QXBlockKindType::None, QXBlockRotateType::CW_0, false, true);
    EXPECT_EQ(info.CalcBoardCrc(), 9 + static_cast<int>(QXBlockKindType::None) + 1);
}

TEST(IngameSettingStageMapInfoTest, BoardCrcWrapsInsteadOfOverflowing) {
    QXIngameSettingStageMapInfo info;
    info.BlockInfoList.emplace_back().Set(2147483647, 1, QXBlockKindType::None, QXBlockRotateType::CW_0,
                                          false, false);
    // The position alone adds up to 2147483648, one more than an int32_t can hold. Signed overflow
    // is undefined in C++, so the expected value is summed unsigned and converted at the end,
    // where 2147483648 becomes -2147483648.
    const int32_t expected = static_cast<int32_t>(2147483648U + static_cast<uint32_t>(QXBlockKindType::None));
    EXPECT_EQ(info.CalcBoardCrc(), expected);
}

} // namespace
