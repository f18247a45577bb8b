/*
 * Checks the content of the real data tables against what the game's rules need: the category
 * list, tunable numbers, the shop, daily rewards, sounds and unique ids. The fixture boots the
 * text form in English before each test, so the categories can be read through their SGT instances
 * and the root through the manager. These tests fail on a bad edit of the data as well as on a
 * fault in the loader.
 */
#include "DatasetFixture.h"
#include "RecordWalk.h"

#include "app/sound/QXSoundCategory.h"
#include "app/sound/QXSoundData.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/category/dailyreward/QXDailyRewardCategory.h"
#include "meta/category/dailyreward/QXDailyRewardData.h"
#include "meta/category/item/QXItemData.h"
#include "meta/category/item/QXItemData_Hint.h"
#include "meta/category/shop/QXShopCategory.h"
#include "meta/category/shop/QXShopData.h"
#include "meta/category/shop/QXShopItemData.h"
#include "meta/common/QXCommonDefines.h"
#include "puzzle/tables/QXIngameCommonCategory.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/game/QXTagDataLogic.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

class DatasetTablesTest : public DatasetFixture {
protected:
    void SetUp() override {
        // The base class has to run first, as it creates the manager that BootText uses.
        DatasetFixture::SetUp();
        BootText(QXTag::TranslateType::ENG);
    }
    // A reward drop that hands out hints, as the shop and the daily reward read it.
    static void ExpectHints(uint32_t drop) {
        SCOPED_TRACE("reward drop " + std::to_string(drop));
        // dynamic_cast gives null both for an item of another kind and for no item at all, so
        // either one fails here.
        EXPECT_NE(dynamic_cast<const QXItemData_Hint*>(QXTag::QXTagDataLogic::GetAssignedRewardItem(drop)),
                  nullptr);
        EXPECT_GT(QXTag::QXTagDataLogic::GetAssignedRewardItemCount(drop), 0);
    }
};

TEST_F(DatasetTablesTest, TheRootListsTheEighteenCategoriesInBindingOrderAndEachLoads) {
    const std::vector<std::string> binding = {
        "SkillCategory",          "StageCategory",        "FieldCategory",       "ItemCategory",
        "RewardDropCategory",     "RouletteCategory",     "AICategory",          "ShopCategory",
        "ContentsCommonCategory", "IngameCommonCategory", "TutorialCategory",    "SoundCategory",
        "LoadingCategory",        "QuestCategory",        "DailyRewardCategory", "BotDataCategory",
        "FestivalCategory",       "ChestCategory"};
    // The lists are compared in order, so adding, removing or moving a category means changing the
    // list above as well.
    EXPECT_EQ(Manager().Root()->CategoryNameList(), binding);
    for (const std::string& name : binding) {
        EXPECT_NE(Manager().GetCategory(name), nullptr) << name;
    }
}

TEST_F(DatasetTablesTest, TheRulesReadUsableTunables) {
    const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance();
    // The pointer is used at once below, so the test has to stop here if it is null.
    ASSERT_NE(common, nullptr);
    // The hard-stage opening divides by it.
    ASSERT_GT(common->HardFieldNeedClearLevelPerHardLevel, 0);
    // Counts the hard levels open once the last normal level is cleared: one at the opening level
    // and one more for each full step after it. With a last level of 100, an opening level of 20
    // and a step of 10 this is (100 - 20) / 10 + 1 = 9. The integer division drops an unfinished
    // step.
    const int openByLastNormal =
        (QXTag::QXTagDataLogic::GetLastNormalFieldLevel() - common->HardModeOpenLevel) /
            common->HardFieldNeedClearLevelPerHardLevel +
        1;
    // Otherwise the last hard levels could not be reached by clearing normal ones.
    EXPECT_GE(openByLastNormal, QXTag::QXTagDataLogic::GetLastHardFieldLevel());
    EXPECT_GT(common->InitHintCount, 0);
    for (const int stars :
         {common->NormalClearRewardStar, common->HardClearRewardStar, common->DailyClearRewardStar}) {
        EXPECT_GT(stars, 0);
    }
    // The daily stage has to open before the player runs out of normal levels.
    EXPECT_LT(common->DailyStageStartClearLevel, QXTag::QXTagDataLogic::GetLastNormalFieldLevel());
    EXPECT_FALSE(common->MyParkTileBuyNeedStarCountList.empty());
    ASSERT_NE(Module::SGT<QXIngameCommonCategory>::Instance(), nullptr);
    EXPECT_GT(Module::SGT<QXIngameCommonCategory>::Instance()->MaxIngameReplayCommandCount, 0);
}

TEST_F(DatasetTablesTest, TheShopSellsHintPacksAndTheTwoOneTimeProducts) {
    const QXShopCategory* shops = Module::SGT<QXShopCategory>::Instance();
    ASSERT_NE(shops, nullptr);
    EXPECT_NE(QXCommonDefines::AdsRemoveShopItemUID, 0u);
    EXPECT_NE(QXCommonDefines::OpenHardStageShopItemUID, 0u);
    EXPECT_NE(QXCommonDefines::AdsRemoveShopItemUID, QXCommonDefines::OpenHardStageShopItemUID);
    // Collects the product ids over all shops, so a repeat is caught even between two of them.
    std::set<std::string> products;
    int hintPacks = 0;
    for (const auto& [uid, shop] : shops->Datas) {
        for (const auto& item : shop->ShopItemDatas) {
            SCOPED_TRACE(item->Desc);
            ASSERT_FALSE(item->ShopItemKeys.empty());
            // insert reports false when the id is already in the set. The check for an empty key
            // list comes first because front() needs an element.
            EXPECT_TRUE(products.insert(item->ShopItemKeys.front()).second) << "product id sold twice";
            // Products that can be bought again and again are the hint packs, and their reward
            // must be hints.
            if (item->ItemBuyType == ShopItemBuyType::Continue) {
                ExpectHints(item->RewardID);
                ++hintPacks;
            }
            // A bonus id of 0 means the product has no bonus.
            if (item->RewardIDBonus != 0) {
                ExpectHints(item->RewardIDBonus);
            }
        }
    }
    EXPECT_GE(hintPacks, 2);
}

TEST_F(DatasetTablesTest, EveryDailyRewardHandsOutHintsAndTheRatesMakeAWhole) {
    const QXDailyRewardCategory* daily = Module::SGT<QXDailyRewardCategory>::Instance();
    ASSERT_NE(daily, nullptr);
    ASSERT_FALSE(daily->RewardList.empty());
    float total = 0.0f;
    for (const auto& reward : daily->RewardList) {
        ExpectHints(reward->RewardID);
        total += reward->Rate;
    }
    // The rates are summed as floats, where tenths are not exact, so the total is compared with a
    // small tolerance.
    EXPECT_NEAR(total, 1.0f, 1e-5f);
}

TEST_F(DatasetTablesTest, TheSoundTableHoldsEveryClipOfTheSynthesiserAndEachFileExists) {
    const QXSoundCategory* sounds = Module::SGT<QXSoundCategory>::Instance();
    ASSERT_NE(sounds, nullptr);
    const std::filesystem::path source = VORLA_SOURCE_DIR;
    std::istringstream lines(QXTag::QXTagFiles::ReadAll(source / "tools/synth/sounds.txt"));
    size_t listed = 0;
    // Each line that is neither empty nor a # comment describes one clip.
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ++listed;
        // stoul reads the number at the start of the line and stops at the first character after
        // it, so "12 abc" gives 12. A line that does not start with a number makes it throw.
        const uint32_t uid = static_cast<uint32_t>(std::stoul(line));
        const QXSoundData* sound = sounds->Datas.Find(uid);
        ASSERT_NE(sound, nullptr) << line;
        // The rest of the line is not split up; it is enough that the name from the table occurs
        // somewhere in it.
        EXPECT_NE(line.find(sound->Name), std::string::npos) << line;
        // SoundClip is a path below assets/Resources without its extension.
        EXPECT_TRUE(std::filesystem::exists(source / "assets/Resources" / (sound->SoundClip + ".wav")))
            << sound->SoundClip;
        EXPECT_GT(sound->Volume, 0.0f);
    }
    // Each listed id was found above, so equal counts mean the table has no clip that the list
    // lacks, provided the list repeats no id.
    EXPECT_EQ(sounds->Datas.Size(), listed);
}

TEST_F(DatasetTablesTest, NoTwoRecordsOfTheSetShareAnId) {
    // One map for all categories, from id to the class that used it first: ids must differ across
    // the whole set, not just within a category.
    std::map<uint32_t, std::string> owners;
    const QXTag::QXTagRootData& root = *Manager().Root();
    for (int i = 0; i < root.GetCategoryCount(); ++i) {
        WalkRecords(*root.GetCategoryAt(i), [&](const QXTag::QXTagData& record) {
            for (const QXTag::QXMetaData* member : record.TagClass().GetMembers()) {
                // Members are picked by their tag type, so a record class added later is covered
                // without a change here.
                if (member->GetTagType() != QXTag::TagType::UniqueID) {
                    continue;
                }
                const QXTag::QXTagValue value = member->GetValue(record);
                const uint32_t* id = std::get_if<uint32_t>(&value);
                ASSERT_NE(id, nullptr);
                // emplace leaves an existing entry alone, so on a clash at still points to the
                // first owner, which the message names next to the second.
                const auto [at, added] = owners.emplace(*id, record.TagClass().FullName());
                EXPECT_TRUE(added) << *id << " of " << record.TagClass().FullName() << " and " << at->second;
            }
        });
    }
    // A walk that visited few records or none would find no clash either, so a minimum number of
    // ids is required.
    EXPECT_GT(owners.size(), 300u);
}
