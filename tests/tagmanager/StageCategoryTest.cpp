/*
 * Exercises the stage category after a binary save, a binary boot or a text boot. In binary form
 * the stages are left out of the set and lie in one file each, which GetStageData reads on demand
 * and caches; in text form they are part of the set. The tests follow a stage through loading,
 * caching, damage and deletion, and cover the lookups and version stamps beside it. Stage lookups
 * come after a boot, and binary boots after SaveBinarySet.
 */
#include "TagManagerFixture.h"

#include "engine/io/Paths.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagFormatError.h"
#include "tagdata/manager/QXTagRecordFile.h"

#include <algorithm>

using namespace QXTag;
using Module::SGT;

namespace {

// Fetches the instance anew on each call, so no reference is held across a boot.
QXStageCategory& Stages() {
    return *SGT<QXStageCategory>::Instance();
}

} // namespace

TEST_F(TagManagerFixture, BinarySaveWritesOneFilePerStageThatAFieldNamesAndTheTutorialSteps) {
    SaveBinarySet();
    std::vector<std::string> stageFiles;
    // The uid 0 only serves to get at the folder. Directory order is unspecified, hence the sort
    // below.
    for (const auto& entry : std::filesystem::directory_iterator(StageFile(0).parent_path())) {
        stageFiles.push_back(entry.path().filename().string());
    }
    std::sort(stageFiles.begin(), stageFiles.end());
    // 25857 and 26113 are named twice; 26625 by no field.
    EXPECT_EQ(stageFiles,
              (std::vector<std::string>{"Stage_25857.bytes", "Stage_26113.bytes", "Stage_26369.bytes"}));

    BootBinary();
    EXPECT_TRUE(Stages().Datas.Empty());
    const QXTutorialData& tutorial = *SGT<QXTutorialCategory>::Instance()->Datas.front();
    // The tutorial record itself is in the set, but its steps are not; they are read from a record
    // file of their own.
    EXPECT_TRUE(tutorial.SequenceDataList.empty());
    QXTutorialData steps;
    ASSERT_TRUE(QXTagRecordFile::Read("Exteral Resources/Tag/Binary/Tutorial/Tutorial_15361", steps,
                                      Manager().GetStringManager()));
    ASSERT_FALSE(steps.SequenceDataList.empty());
    EXPECT_EQ(steps.SequenceDataList.front()->Name, "Drag");
}

TEST_F(TagManagerFixture, StageIsReadFromItsFileOnceAndThenComesFromTheCache) {
    SaveBinarySet();
    BootBinary();
    QXStageData* first = Stages().GetStageData(26113);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->LayerData, nullptr);
    EXPECT_EQ(first->LayerData->BlockList.size(), 4u);
    EXPECT_EQ(first->LayerData->BlockList[2]->BlockKindType, QXBlockKindType::Unusable);
    EXPECT_TRUE(first->LayerData->BlockList[0]->IsStatic);

    // With the file gone, only the cache can answer, and it must return the same object.
    std::filesystem::remove(StageFile(26113));
    EXPECT_EQ(Stages().GetStageData(26113), first);
}

TEST_F(TagManagerFixture, MissingStageFileGivesNoneAndIsTriedAgain) {
    SaveBinarySet();
    BootBinary();
    EXPECT_EQ(Stages().GetStageData(999), nullptr);
    EXPECT_TRUE(Logged("Stage_999"));
    EXPECT_TRUE(Stages().Datas.Empty());

    // The miss was not remembered, so a file that turns up later is found. Lookup goes by file
    // name alone: the copy answers to 999 while its record still says 25857.
    std::filesystem::copy_file(StageFile(25857), StageFile(999));
    const QXStageData* stage = Stages().GetStageData(999);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->UID, 25857u);
}

TEST_F(TagManagerFixture, DamagedStageFileRaisesTheReaderErrorAndCachesNothing) {
    SaveBinarySet();
    BootBinary();
    const std::string good = QXTagFiles::ReadAll(StageFile(26369));
    // Half a file must raise an error, unlike a missing one, which gives null. Nothing is cached,
    // so restoring the content is enough for the next call.
    QXTagFiles::WriteAll(StageFile(26369), good.substr(0, good.size() / 2));
    EXPECT_THROW(Stages().GetStageData(26369), QXTagFormatError);
    EXPECT_TRUE(Logged("Stage_26369"));
    EXPECT_EQ(Stages().Datas.Find(26369), nullptr);

    QXTagFiles::WriteAll(StageFile(26369), good);
    EXPECT_NE(Stages().GetStageData(26369), nullptr);
}

// In text form an unknown uid gives a record with default values instead of null, and the miss is
// logged. The second call returns the same pointer, so callers share that one record.
TEST_F(TagManagerFixture, TextFormStageMissingFromTheSetIsADefaultRecordThatIsCached) {
    BootText();
    QXStageData* stage = Stages().GetStageData(4242);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->SnapSize, 15);
    EXPECT_EQ(stage->SnapSize, QXStageData::DefaultSnapSize);
    EXPECT_EQ(stage->UseSnapCount_Space, 7);
    EXPECT_EQ(stage->UseSnapCount_Board, 9);
    EXPECT_EQ(stage->Difficulty, 1);
    EXPECT_EQ(stage->Author, "\xEC\x97\x86\xEB\x8B\xA4");
    EXPECT_EQ(stage->LayerData, nullptr);
    EXPECT_TRUE(Logged("4242"));
    EXPECT_EQ(Stages().GetStageData(4242), stage);
    // Stages of the text set come from the set itself.
    EXPECT_EQ(Stages().GetStageData(26625)->NameTool, "Draft no field uses");
}

TEST_F(TagManagerFixture, KindAndVersionLookupsFindTheFirstMatchOrNone) {
    BootText();
    const QXBlockKindInfo* road = Stages().GetBlockKindInfo(QXBlockKindType::T_001);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->BlockTileType_L, QXBlockTileType::Road);
    EXPECT_EQ(Stages().GetBlockKindInfo(QXBlockKindType::T_024), nullptr);
    ASSERT_NE(Stages().GetVersionInfo(1), nullptr);
    EXPECT_EQ(Stages().GetVersionInfo(77), nullptr);

    Stages().CurrStageDataVersion = 77;
    // Adds an entry with the save time for the current number, 77, which had none. Increasing the
    // version afterwards moves the number on to 78.
    Stages().StampCurrentVersion();
    ASSERT_NE(Stages().GetVersionInfo(77), nullptr);
    EXPECT_GT(Stages().GetVersionInfo(77)->SaveDateTimeSec, 0);
    Stages().IncreaseDataVersion();
    EXPECT_EQ(Stages().CurrStageDataVersion, 78);
}

TEST_F(TagManagerFixture, DeletingAStageFileMatchesItsUidExactly) {
    SaveBinarySet();
    BootBinary();
    const auto assetsStages = m_Generated / "assets" / QXStageCategory::ms_FilePath;
    std::filesystem::create_directories(assetsStages);
    eng::Paths::SetAssetsDir(m_Generated / "assets");
    // Gives 26369 a second file in the assets folder; the other stages have none there.
    QXTagFiles::WriteAll(assetsStages / "Stage_26369.bytes", "source");

    EXPECT_FALSE(Stages().DeleteResourceStageFile(2586));
    EXPECT_TRUE(Stages().DeleteResourceStageFile(25857));
    EXPECT_FALSE(std::filesystem::exists(StageFile(25857)));
    EXPECT_TRUE(std::filesystem::exists(StageFile(26113)));

    // Without a file in the assets folder the call reports false and leaves the other file alone.
    // 26369 has both, and both are removed.
    EXPECT_FALSE(Stages().DeleteStageFile(26113));
    EXPECT_TRUE(std::filesystem::exists(StageFile(26113)));
    EXPECT_TRUE(Stages().DeleteStageFile(26369));
    EXPECT_FALSE(std::filesystem::exists(assetsStages / "Stage_26369.bytes"));
    EXPECT_FALSE(std::filesystem::exists(StageFile(26369)));

    Stages().DeleteAllStageFiles();
    // The folder itself must remain, since is_empty fails on a missing path.
    EXPECT_TRUE(std::filesystem::is_empty(StageFile(0).parent_path()));
}

// Refused both before a load and after a text boot. Neither folder may appear, and the four loaded
// stages must still be in memory, so a refusal leaves no trace.
TEST_F(TagManagerFixture, BinarySaveOfAGameLoadIsRefusedBeforeAnyFileIsWritten) {
    EXPECT_FALSE(Manager().SaveBinary(m_Generated / "out/TagRoot.bytes"));
    BootText();
    EXPECT_FALSE(Manager().SaveBinary(m_Generated / "out/TagRoot.bytes"));
    EXPECT_FALSE(std::filesystem::exists(m_Generated / "out"));
    EXPECT_FALSE(std::filesystem::exists(StageFile(0).parent_path()));
    EXPECT_EQ(Stages().Datas.Size(), 4u);
}
