/*
 * Assembles the game's tag data under one root object and writes it out as text. Build sets up the
 * configuration and the root first, then the texts, then one category after another; the stage
 * lists fill the stage and field categories together, while GameTables fills most of the other
 * tables that get content here. Write calls Build, saves the result and releases it.
 */
#include "tools/stagegen/DataSetBuilder.h"

#include "app/sound/QXSoundCategory.h"
#include "meta/category/chest/QXChestCategory.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/category/dailyreward/QXDailyRewardCategory.h"
#include "meta/category/festival/QXFestivalCategory.h"
#include "meta/category/item/QXItemCategory.h"
#include "meta/category/loading/QXLoadingCategory.h"
#include "meta/category/quest/QXQuestCategory.h"
#include "meta/category/reward/QXRewardDropCategory.h"
#include "meta/category/roulette/QXRouletteCategory.h"
#include "meta/category/shop/QXShopCategory.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/tables/QXAICategory.h"
#include "puzzle/tables/QXBotDataCategory.h"
#include "puzzle/tables/QXIngameCommonCategory.h"
#include "puzzle/tables/QXSkillCategory.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "tagdata/format/QXTagTextWriter.h"
#include "tagdata/game/QXTagDataConfigration.h"
#include "tools/stagegen/kinds/KindTable.h"
#include "tools/stagegen/layout/StageBook.h"
#include "tools/stagegen/layout/StageRecords.h"
#include "tools/stagegen/tables/GameTables.h"
#include "tools/stagegen/tables/GameTexts.h"

namespace stagegen {

namespace {

// Major 1, Minor 0, Number 1.
constexpr uint32_t kSetVersion = 0x00010001;

// The reference is taken before the move, because the unique_ptr is empty afterwards. The object
// itself stays at the same address, so callers can go on filling it through the reference once the
// root has it.
template <typename T> T& Add(QXTag::QXTagRootData& root, const char* name) {
    auto category = std::make_unique<T>(name);
    T& added = *category;
    root.AddCategory(std::move(category), false);
    return added;
}

} // namespace

std::unique_ptr<QXTag::QXTagRootData> DataSetBuilder::Build() {
    QXTag::QXTagDataConfigration::Initialize();
    auto root = std::make_unique<QXTag::QXTagRootData>("TagRoot");
    // Editor mode: the string table keeps every language.
    root->Initialize(QXTag::TranslateType::ENG, true, StageRecords::UserId);
    root->SetVersionData(kSetVersion);
    // The texts write into the root's own string manager, so the root has to be initialized before
    // this line. The same object is passed on to the item, reward drop and loading tables below.
    GameTexts texts(*root->StringManager());
    texts.AddTemplateTexts();
    texts.AddCodeTexts();

    Add<QXSkillCategory>(*root, "SkillCategory");
    auto& stages = Add<QXStageCategory>(*root, "StageCategory");
    // Both categories must exist before the first AddList call, since each call receives the two
    // of them along with one list of plans.
    auto& fields = Add<QXFieldCategory>(*root, "FieldCategory");
    stages.GlobalBlockInfoList = KindTable::BuildKindInfos();
    StageRecords::AddList(QXFieldType::Normal, StageBook::NormalStages(), stages, fields);
    StageRecords::AddList(QXFieldType::Hard, StageBook::HardStages(), stages, fields);
    StageRecords::AddList(QXFieldType::Daily, StageBook::DailyStages(), stages, fields);
    StageRecords::AddList(QXFieldType::DailyRandom, StageBook::DailyRandomStages(), stages, fields);

    // Add runs first, as an argument, so the category is already part of the root when it gets
    // filled. Categories added without a Fill call get no content in this function.
    GameTables::FillItems(Add<QXItemCategory>(*root, "ItemCategory"), texts);
    GameTables::FillRewardDrops(Add<QXRewardDropCategory>(*root, "RewardDropCategory"), texts);
    Add<QXRouletteCategory>(*root, "RouletteCategory");
    Add<QXAICategory>(*root, "AICategory");
    GameTables::FillShop(Add<QXShopCategory>(*root, "ShopCategory"));
    GameTables::FillContentsCommon(Add<QXContentsCommonCategory>(*root, "ContentsCommonCategory"));
    GameTables::FillIngameCommon(Add<QXIngameCommonCategory>(*root, "IngameCommonCategory"));
    Add<QXTutorialCategory>(*root, "TutorialCategory");
    GameTables::FillSounds(Add<QXSoundCategory>(*root, "SoundCategory"), STAGEGEN_SOUND_LIST);
    GameTables::FillLoading(Add<QXLoadingCategory>(*root, "LoadingCategory"), texts);
    Add<QXQuestCategory>(*root, "QuestCategory");
    GameTables::FillDailyRewards(Add<QXDailyRewardCategory>(*root, "DailyRewardCategory"));
    Add<QXBotDataCategory>(*root, "BotDataCategory");
    Add<QXFestivalCategory>(*root, "FestivalCategory");
    Add<QXChestCategory>(*root, "ChestCategory");
    return root;
}

void DataSetBuilder::Write(const std::filesystem::path& folder) {
    // The data is built before the folder is touched, so an exception from Build leaves no new
    // folder behind.
    std::unique_ptr<QXTag::QXTagRootData> root = Build();
    std::filesystem::create_directories(folder);
    QXTag::QXTagTextWriter writer;
    writer.WriteAll(root.get(), folder / "TagRoot.txt", 0);
    // This is the root's own Release method, not the one of unique_ptr: the pointer still owns the
    // object and destroys it when the function ends.
    root->Release();
}

} // namespace stagegen
