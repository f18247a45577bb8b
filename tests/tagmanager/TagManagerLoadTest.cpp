/*
 * Drives the manager through its whole life: binary and text loads, language change, saving,
 * clearing, and sets with missing, damaged or unknown parts. Results are seen through the SGT
 * holders, which are null until a category is bound, and through the manager's own lookups, load
 * counters and log. Binary tests first save a set into the generated folder and then load it
 * stepwise; text tests load in one call. Tests that alter the text set work on a copy and redirect
 * the assets folder to it before loading.
 */
#include "TagManagerFixture.h"

#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"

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
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagFormatError.h"
#include "tagdata/manager/QXTagCategoryBundle.h"

#include <functional>
#include <map>

using namespace QXTag;
using Module::SGT;

namespace {

// Keeps a function rather than a pointer, because the static list is built once while the holders
// are filled and emptied many times.
struct Holder {
    const char* Name;
    std::function<const void*()> Instance;
};

// Dropping the type to const void* lets one list cover all category classes and be compared with
// what GetCategory returns by name.
template <typename T> Holder Of(const char* name) {
    return {name, [] { return static_cast<const void*>(SGT<T>::Instance()); }};
}

// Every holder the manager fills, in binding order.
const std::vector<Holder>& Holders() {
    // The order matters to the missing-file test, which counts on Skill and Stage standing before
    // Field.
    static const std::vector<Holder> holders = {
        Of<QXSkillCategory>("SkillCategory"),
        Of<QXStageCategory>("StageCategory"),
        Of<QXFieldCategory>("FieldCategory"),
        Of<QXItemCategory>("ItemCategory"),
        Of<QXRewardDropCategory>("RewardDropCategory"),
        Of<QXRouletteCategory>("RouletteCategory"),
        Of<QXAICategory>("AICategory"),
        Of<QXShopCategory>("ShopCategory"),
        Of<QXContentsCommonCategory>("ContentsCommonCategory"),
        Of<QXIngameCommonCategory>("IngameCommonCategory"),
        Of<QXTutorialCategory>("TutorialCategory"),
        Of<QXSoundCategory>("SoundCategory"),
        Of<QXLoadingCategory>("LoadingCategory"),
        Of<QXQuestCategory>("QuestCategory"),
        Of<QXDailyRewardCategory>("DailyRewardCategory"),
        Of<QXBotDataCategory>("BotDataCategory"),
        Of<QXFestivalCategory>("FestivalCategory"),
        Of<QXChestCategory>("ChestCategory"),
    };
    return holders;
}

// Needs a bound ItemCategory that holds item 7681, since neither pointer is checked. The name
// differs per language, which makes it the probe for which strings are loaded.
const std::string& HintName() {
    return SGT<QXItemCategory>::Instance()->Datas.Find(7681)->Name;
}

} // namespace

TEST_F(TagManagerFixture, BinaryBootReadsOneCategoryPerFrameAndBindsEveryHolder) {
    SaveBinarySet();
    Manager().LoadBinaryRoot(QXTagManager::BinaryRootPath, TranslateType::KOR, false, 0);
    // Loading the root already brings the string table, but no category until the steps run.
    ASSERT_NE(Manager().GetStringManager(), nullptr);
    EXPECT_EQ(Manager().Root()->GetCategoryCount(), 0);
    Manager().QueueBinaryCategoryLoad();
    EXPECT_EQ(Manager().CurLoadCount(), 0);

    std::vector<int> counts;
    // The call that finishes the load returns false, so its count is not recorded here.
    while (Manager().StepBinaryLoad()) {
        counts.push_back(Manager().CurLoadCount());
        // Nothing is bound before the last step.
        EXPECT_EQ(SGT<QXShopCategory>::Instance(), nullptr);
    }
    // At least 18 calls return true and the first 18 count 1 to 18. Further calls may follow
    // before the end, but they must leave the count at 18.
    ASSERT_GE(counts.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(counts[static_cast<size_t>(i)], i + 1);
    }
    EXPECT_EQ(counts.back(), 18);
    EXPECT_EQ(Manager().CurLoadCount(), Manager().TotalLoadCount());
    // The total is one more than the 18 categories; the count moves from 18 to 19 only in the call
    // that ends the load.
    EXPECT_EQ(Manager().TotalLoadCount(), 19);
    // Stepping again after the end must do no harm, so a frame loop need not remember that the
    // load is over.
    EXPECT_FALSE(Manager().StepBinaryLoad());

    for (const Holder& holder : Holders()) {
        // Each holder must share the manager's own category object, not a second copy of it. The
        // null check after it is needed because two nulls would compare equal.
        EXPECT_EQ(holder.Instance(), static_cast<const void*>(Manager().GetCategory(holder.Name)))
            << holder.Name;
        EXPECT_NE(holder.Instance(), nullptr) << holder.Name;
    }
    EXPECT_EQ(HintName(), "\xED\x9E\x8C\xED\x8A\xB8");
}

TEST_F(TagManagerFixture, MissingCategoryFileEndsTheCategoryStepAndLeavesTheRestUnbound) {
    SaveBinarySet();
    std::filesystem::remove(BinaryFile("TagRoot_FieldCategory"));
    BootBinary();

    EXPECT_NE(SGT<QXSkillCategory>::Instance(), nullptr);
    EXPECT_NE(SGT<QXStageCategory>::Instance(), nullptr);
    // Index 2 is FieldCategory itself. The categories behind it stay unbound although their files
    // are intact.
    for (size_t i = 2; i < Holders().size(); ++i) {
        EXPECT_EQ(Holders()[i].Instance(), nullptr) << Holders()[i].Name;
    }
    // The count still reaches the total, so progress ends at 19 of 19 even when the load stopped
    // early.
    EXPECT_EQ(Manager().CurLoadCount(), 19);
    EXPECT_TRUE(Logged("TagRoot_FieldCategory"));
}

TEST_F(TagManagerFixture, DamagedOrMissingRootOrStringTableEndsTheLoadWithAnErrorNamingTheFile) {
    struct Case {
        const char* File;
        const char* Bytes; // null removes the file
    };
    const Case cases[] = {
        {"TagRoot", nullptr},
        {"TagRoot", "\x07\x00"},
        {"TagRoot_S", nullptr},
        {"TagRoot_S", "\x01\x00\x00\x00\xFF\xFF\xFF\x7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.File) + (c.Bytes ? " damaged" : " missing"));
        // Each case starts from a complete set, so the damage of the case before does not carry
        // over. The log is cleared so that the message found below belongs to this case.
        SaveBinarySet();
        eng::Resources::Reset();
        m_Log.clear();
        if (c.Bytes) {
            QXTagFiles::WriteAll(BinaryFile(c.File), c.Bytes);
        } else {
            std::filesystem::remove(BinaryFile(c.File));
        }
        EXPECT_THROW(Manager().LoadBinaryRoot(QXTagManager::BinaryRootPath, TranslateType::KOR, false, 0),
                     QXTagFormatError);
        EXPECT_EQ(Manager().Root(), nullptr);
        // TagRoot is also the start of TagRoot_S, so the name is matched with the quote or colon
        // behind it; a message about the string table cannot pass for one about the root.
        EXPECT_TRUE(Logged(std::string(c.File) + "\"") || Logged(std::string(c.File) + ":")) << c.File;
        // Loading the whole set in one call must fail on the same file with the same error type.
        EXPECT_THROW(Manager().LoadBinaryData(TranslateType::KOR), QXTagFormatError);
    }
}

// A damaged file is treated more strictly than a missing one: it throws out of StepBinaryLoad. The
// first step reads SkillCategory and succeeds, the second meets the damaged StageCategory, and
// after the throw the load counts as over, so further steps return false.
TEST_F(TagManagerFixture, DamagedCategoryFileRaisesTheReaderErrorAndEndsTheLoad) {
    SaveBinarySet();
    QXTagFiles::WriteAll(BinaryFile("TagRoot_StageCategory"), "\x05\x00\x00\x00Stage");
    Manager().LoadBinaryRoot(QXTagManager::BinaryRootPath, TranslateType::KOR, false, 0);
    Manager().QueueBinaryCategoryLoad();
    EXPECT_TRUE(Manager().StepBinaryLoad());
    EXPECT_THROW(Manager().StepBinaryLoad(), QXTagFormatError);
    EXPECT_TRUE(Logged("TagRoot_StageCategory"));
    EXPECT_FALSE(Manager().StepBinaryLoad());
    EXPECT_FALSE(Manager().IsBinaryLoadRunning());
}

// Both forms of the set answer the same through the lookups; after a binary boot
// the stages come from their own files.
TEST_F(TagManagerFixture, BinaryAndTextFormsAnswerTheSame) {
    SaveBinarySet();
    BootText();
    std::map<std::string, std::string> fromText;
    for (const Holder& holder : Holders()) {
        // StageCategory as a whole cannot match, since the text form keeps its stages in Datas and
        // the binary form leaves Datas empty. Its stages and one block kind are compared singly
        // instead.
        if (std::string(holder.Name) != "StageCategory") {
            fromText[holder.Name] = Render(*Manager().GetCategory(holder.Name));
        }
    }
    std::map<uint32_t, std::string> textStages;
    for (const uint32_t uid : {25857u, 26113u, 26369u}) {
        textStages[uid] = Render(*SGT<QXStageCategory>::Instance()->GetStageData(uid));
        // Makes sure the rendered stage includes its block layout; otherwise the later comparison
        // could pass on the outer fields alone.
        ASSERT_NE(textStages[uid].find("BlockList"), std::string::npos);
    }
    const std::string textKinds =
        Render(*SGT<QXStageCategory>::Instance()->GetBlockKindInfo(QXBlockKindType::T_002));
    // The rendered strings are independent copies, so they outlive the records that Clear drops.
    Manager().Clear();

    BootBinary();
    for (const auto& [name, text] : fromText) {
        if (name == "TutorialCategory") {
            continue;
        }
        EXPECT_EQ(Render(*Manager().GetCategory(name)), text) << name;
    }
    QXStageCategory& stages = *SGT<QXStageCategory>::Instance();
    // Checked before the first GetStageData call, to show that the stages below were not already
    // in the table.
    EXPECT_TRUE(stages.Datas.Empty());
    for (const auto& [uid, text] : textStages) {
        const QXStageData* stage = stages.GetStageData(uid);
        ASSERT_NE(stage, nullptr) << uid;
        EXPECT_EQ(Render(*stage), text) << uid;
    }
    EXPECT_EQ(Render(*stages.GetBlockKindInfo(QXBlockKindType::T_002)), textKinds);
}

TEST_F(TagManagerFixture, LanguageChangeRefillsTheTextsOfTheSameCategoryObjects) {
    SaveBinarySet();
    BootBinary(TranslateType::KOR);
    // The address is kept to prove that the reload refills the existing objects. Code that holds a
    // category pointer can go on using it after a language change.
    const QXItemCategory* items = SGT<QXItemCategory>::Instance();
    Manager().ReloadStringsBinary(TranslateType::DE, false, 0);
    EXPECT_EQ(SGT<QXItemCategory>::Instance(), items);
    EXPECT_EQ(HintName(), "Hint (de)");
    EXPECT_EQ(Manager().CurrentLanguge(), TranslateType::DE);
    Manager().Clear();

    BootText(TranslateType::KOR);
    items = SGT<QXItemCategory>::Instance();
    Manager().ReloadStringsText(TranslateType::ENG, false, 0);
    EXPECT_EQ(SGT<QXItemCategory>::Instance(), items);
    EXPECT_EQ(HintName(), "Hint");
}

TEST_F(TagManagerFixture, ClearEmptiesEveryHolderAndTheStrings) {
    BootText();
    ASSERT_NE(SGT<QXFieldCategory>::Instance(), nullptr);
    Manager().Clear();
    for (const Holder& holder : Holders()) {
        EXPECT_EQ(holder.Instance(), nullptr) << holder.Name;
    }
    EXPECT_EQ(Manager().GetStringManager(), nullptr);
    EXPECT_EQ(Manager().GetCategory("FieldCategory"), nullptr);
    // With nothing loaded there are no texts to refill, and the reload answers null.
    EXPECT_EQ(Manager().ReloadStringsBinary(TranslateType::ENG, false, 0), nullptr);
}

TEST_F(TagManagerFixture, TextFormReadsEverythingAtOnceAndSkipsAMissingCategoryFile) {
    BootText();
    // One call does it all: the counter stands at 19 at once, without any stepping.
    EXPECT_EQ(Manager().CurLoadCount(), 19);
    EXPECT_EQ(Manager().Root()->GetCategoryCount(), 18);
    EXPECT_EQ(SGT<QXStageCategory>::Instance()->Datas.Size(), 4u);
    Manager().Clear();

    const std::filesystem::path copy = m_Generated / "assets";
    std::filesystem::copy(std::filesystem::path(VORLA_TEST_DIR) / "data", copy,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy / "Exteral Resources/Tag/TagRoot_ShopCategory.txt");
    eng::Paths::SetAssetsDir(copy);
    BootText();
    // Shop is missing, yet Sound, which comes later in the order, is bound. A missing file costs
    // the text form one category, while in the binary form it also costs those that follow.
    EXPECT_EQ(SGT<QXShopCategory>::Instance(), nullptr);
    EXPECT_NE(SGT<QXSoundCategory>::Instance(), nullptr);
    EXPECT_TRUE(Logged("TagRoot_ShopCategory.txt"));
}

TEST_F(TagManagerFixture, TextSaveWritesASetThatLoadsBackTheSame) {
    Manager().LoadTextDataFrom(QXTagManager::TextRootPath, TranslateType::ENG, true, 0);
    const std::string fields = Render(*Manager().GetCategory("FieldCategory"));
    // An editor load knows the highest record number per editor user.
    ASSERT_EQ(Manager().UidMaxima().count(1), 1u);
    // The number sits above the low byte of a uid: 26625 is 104 * 256 + 1, so number 104 of user
    // 1, and the maximum must be at least 104.
    EXPECT_GE(Manager().UidMaxima().at(1), 26625u >> 8);
    const auto saved = m_Generated / "assets/Exteral Resources/Tag/TagRoot.txt";
    std::filesystem::create_directories(saved.parent_path());
    ASSERT_TRUE(Manager().SaveText(saved));
    ASSERT_TRUE(Manager().ExportCategoryText("FieldCategory", m_Generated / "Field.txt"));
    EXPECT_FALSE(Manager().ExportCategoryText("NoSuchCategory", m_Generated / "None.txt"));
    // A single export must give the same bytes as the category file that SaveText puts beside the
    // root.
    EXPECT_EQ(QXTagFiles::ReadAll(m_Generated / "Field.txt"),
              QXTagFiles::ReadAll(saved.parent_path() / "TagRoot_FieldCategory.txt"));
    Manager().Clear();

    // From here on the assets folder is the saved set, so the second load reads what was just
    // written and not the original data.
    eng::Paths::SetAssetsDir(m_Generated / "assets");
    Manager().LoadTextDataFrom(QXTagManager::TextRootPath, TranslateType::ENG, true, 0);
    EXPECT_EQ(Manager().Root()->GetCategoryCount(), 18);
    EXPECT_EQ(Render(*Manager().GetCategory("FieldCategory")), fields);
    EXPECT_EQ(HintName(), "Hint");
}

TEST_F(TagManagerFixture, CategoryOfAnUnregisteredClassIsNotAddedAndTheLoadGoesOn) {
    const auto copy = m_Generated / "assets";
    std::filesystem::copy(std::filesystem::path(VORLA_TEST_DIR) / "data", copy,
                          std::filesystem::copy_options::recursive);
    const auto tag = copy / "Exteral Resources/Tag";
    std::string root = QXTagFiles::ReadAll(tag / "TagRoot.txt");
    // The declared count rises with the added name. Each replaced length is that of the searched
    // text with its quotes, 18 and 15 characters.
    root.replace(root.find("\"CategoryCount\":18"), 18, "\"CategoryCount\":19");
    // The unknown class goes in front of StageCategory, so the categories after it show that the
    // load went on.
    root.replace(root.find("\"StageCategory\""), 15, "\"ActorCategory\"\n\t\t\"StageCategory\"");
    QXTagFiles::WriteAll(tag / "TagRoot.txt", root);
    QXTagFiles::WriteAll(tag / "TagRoot_ActorCategory.txt",
                         "<CategoryOptionData:ActorCategory$1.0$QXActorCategory>\n{\n}\n"
                         "<ActorCategory$QXActorCategory$$>\n{\n}\n");
    eng::Paths::SetAssetsDir(copy);
    BootText();
    // The count is of categories really added, 18, not the 19 the root now declares.
    EXPECT_EQ(Manager().Root()->GetCategoryCount(), 18);
    EXPECT_EQ(Manager().GetCategory("ActorCategory"), nullptr);
    for (const Holder& holder : Holders()) {
        EXPECT_NE(holder.Instance(), nullptr) << holder.Name;
    }
}

TEST_F(TagManagerFixture, CategoryBundleReadsEveryStoredFileAndNamesEachCategory) {
    SaveBinarySet();
    BootBinary(TranslateType::ENG);
    QXTagCategoryBundle bundle;
    const std::string items = QXTagFiles::ReadAll(BinaryFile("TagRoot_ItemCategory"));
    const std::string shops = QXTagFiles::ReadAll(BinaryFile("TagRoot_ShopCategory"));
    // The add order fixes the order of the names and of GetCategories, on which the cast at the
    // end of the test relies.
    bundle.AddBytes("ItemCategory", items);
    bundle.AddBytes("ShopCategory", shops);
    EXPECT_EQ(bundle.TotalLength(), items.size() + shops.size());
    EXPECT_FALSE(bundle.IsEnd());
    std::vector<std::string> named;
    // The strings come from the English boot above, which is why the parsed item is called Hint.
    bundle.Initialize(0, Manager().GetStringManager(),
                      [&](const std::string& name) { named.push_back(name); });
    bundle.ParseAll();
    EXPECT_TRUE(bundle.IsEnd());
    EXPECT_EQ(named, (std::vector<std::string>{"ItemCategory", "ShopCategory"}));
    ASSERT_EQ(bundle.GetCategories().size(), 2u);
    EXPECT_EQ(static_cast<QXItemCategory&>(*bundle.GetCategories()[0]).Datas.Find(7681)->Name, "Hint");
}

TEST_F(TagManagerFixture, CategoryNameThatNamesAnotherFolderReadsAsAMissingFile) {
    const auto copy = m_Generated / "assets";
    std::filesystem::copy(std::filesystem::path(VORLA_TEST_DIR) / "data", copy,
                          std::filesystem::copy_options::recursive);
    const auto root = copy / "Exteral Resources/Tag/TagRoot.txt";
    std::string text = QXTagFiles::ReadAll(root);
    // The name now contains path separators and is refused with its own log message. Only this
    // category is lost; LoadingCategory, next in order, still loads.
    text.replace(text.find("\"SoundCategory\""), 15, "\"../Tag/TagRoot_SoundCategory\"");
    QXTagFiles::WriteAll(root, text);
    eng::Paths::SetAssetsDir(copy);
    BootText();
    EXPECT_EQ(SGT<QXSoundCategory>::Instance(), nullptr);
    EXPECT_NE(SGT<QXLoadingCategory>::Instance(), nullptr);
    EXPECT_TRUE(Logged("not a plain file name"));
}
