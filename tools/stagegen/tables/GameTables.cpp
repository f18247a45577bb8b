/*
 * Fills the game's data categories in memory: items, reward drops, shop offers, loading tips,
 * daily rewards and general settings from constants in the code, sounds from a text file. Each
 * fill function writes into a category that the caller passes in, and none reads what another has
 * written. Records point at each other by UID, and a UID is computed from a fixed number rather
 * than looked up, so a reference holds whichever function runs first. Functions that take the
 * texts also file each text they name along the way.
 */
#include "tools/stagegen/tables/GameTables.h"

#include "app/sound/QXSoundCategory.h"
#include "app/sound/QXSoundData.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/category/dailyreward/QXDailyRewardCategory.h"
#include "meta/category/dailyreward/QXDailyRewardData.h"
#include "meta/category/item/QXItemCategory.h"
#include "meta/category/item/QXItemData_Hint.h"
#include "meta/category/item/QXItemData_Money.h"
#include "meta/category/loading/QXLoadingCategory.h"
#include "meta/category/loading/QXLoadingData.h"
#include "meta/category/loading/QXLoadingDescriptionData.h"
#include "meta/category/loading/QXLoadingGroupData.h"
#include "meta/category/reward/QXRewardDropAssign.h"
#include "meta/category/reward/QXRewardDropAssignItem.h"
#include "meta/category/reward/QXRewardDropAssignItemGroup.h"
#include "meta/category/reward/QXRewardDropCategory.h"
#include "meta/category/shop/QXShopCategory.h"
#include "meta/category/shop/QXShopData.h"
#include "meta/category/shop/QXShopItemData.h"
#include "puzzle/tables/QXIngameCommonCategory.h"
#include "tagdata/core/QXTagUID.h"
#include "tagdata/format/QXTagFiles.h"
#include "tools/stagegen/layout/StageRecords.h"
#include "ui/loading/QXLoadingGroupType.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace stagegen {

namespace {

// Joins a plain number with the user id the stage records use. A record and the references to it
// must both pass through here, or their UIDs will not match. Sounds are the exception: their UIDs
// come ready-made from the clip list.
uint32_t Uid(uint32_t number) {
    return QXTag::QXTagUID::MakeUid(StageRecords::UserId, number);
}

// Numbers of the editor user, apart from those of the stages and fields.
constexpr uint32_t kHintItem = 50001;
constexpr uint32_t kStarItem = 50002;
constexpr uint32_t kShop = 52001;
constexpr const char* kItemAtlas = "Atlas/Common";

// Reward drops: what each purchase or daily reward hands out.
struct Drop {
    uint32_t Number;
    const char* Description;
    // Must be a key known to GameTexts, which throws for others. Rows may share a key: the three
    // daily drops do and show the same name.
    const char* TextKey;
    // Used as both the lowest and the highest count, so the amount is exact.
    int Hints;
};
// Rows are tied to their users by number alone: the offers name 51001 to 51005, the daily rewards
// 51011 to 51013. Renumbering a row means changing its user as well.
const Drop kDrops[] = {
    {51001, "Hint pack S", "drop.hints.small", 5},         {51002, "Hint pack M", "drop.hints.medium", 15},
    {51003, "Hint pack L", "drop.hints.large", 40},        {51004, "Hint pack bonus", "drop.hints.bonus", 5},
    {51005, "Remove ads thanks", "drop.hints.thanks", 10}, {51011, "Daily hints 1", "drop.hints.daily", 1},
    {51012, "Daily hints 2", "drop.hints.daily", 2},       {51013, "Daily hints 3", "drop.hints.daily", 3},
};

struct Offer {
    uint32_t Number;
    const char* Desc;
    ShopItemBuyType BuyType;
    ShopItemType ItemType;
    ShopStickerType Sticker;
    // Number of a row in kDrops, or 0 when the offer hands out no drop. The bonus follows the same
    // rule: offer 52103 names the drop of 40 hints and, as its bonus, the one of 5.
    uint32_t Reward;
    uint32_t Bonus;
    const char* ProductId;
};
// The hint packs may be bought again and again; the last two are sold once.
const Offer kOffers[] = {
    {52101, "Hint pack S", ShopItemBuyType::Continue, ShopItemType::Simple, ShopStickerType::None, 51001, 0,
     "vorlamere.hints.small"},
    {52102, "Hint pack M", ShopItemBuyType::Continue, ShopItemType::Simple, ShopStickerType::Sale, 51002, 0,
     "vorlamere.hints.medium"},
    {52103, "Hint pack L", ShopItemBuyType::Continue, ShopItemType::Main, ShopStickerType::Bestvalue, 51003,
     51004, "vorlamere.hints.large"},
    {52104, "Remove ads", ShopItemBuyType::Once_Ads, ShopItemType::Simple, ShopStickerType::None, 51005, 0,
     "vorlamere.removeads"},
    {52105, "Open hard stages", ShopItemBuyType::Once_OpenHardStage, ShopItemType::Simple,
     ShopStickerType::None, 0, 0, "vorlamere.hardstages"},
};

// The default tips, independent of the groups in FillLoading. Those groups repeat the same keys
// between them, so a new tip has to be entered in both places to appear in both.
const char* const kTips[] = {"loading.tip.edges", "loading.tip.turn", "loading.tip.border",
                             "loading.tip.hint", "loading.tip.fixed"};

// Builds the part that all items share. T needs the item fields set below, and the result keeps
// its concrete type until the caller stores it. Asking for the two text ids also files the texts,
// and an unknown key throws before anything is stored.
template <typename T>
std::unique_ptr<T> MakeItem(uint32_t number, GameTexts& texts, const char* name, const char* desc,
                            const char* sprite, int stack) {
    auto item = std::make_unique<T>();
    item->UID = Uid(number);
    item->NameUID = texts.Id(name);
    item->DescriptionUID = texts.Id(desc);
    item->IconAtlas = kItemAtlas;
    item->IconSprite = sprite;
    item->StackCount = stack;
    return item;
}

} // namespace

// Computed from the number, so it is valid even before FillItems has stored the item.
// FillRewardDrops relies on this.
uint32_t GameTables::HintItemUid() {
    return Uid(kHintItem);
}

void GameTables::FillItems(QXItemCategory& items, GameTexts& texts) {
    auto hint =
        MakeItem<QXItemData_Hint>(kHintItem, texts, "item.hint.name", "item.hint.desc", "Icon_Hint", 9999);
    // The key is read before the record turns into its base class and moves.
    const uint32_t hintUid = hint->UID;
    items.Datas.Add(hintUid, std::move(hint));
    auto star =
        MakeItem<QXItemData_Money>(kStarItem, texts, "item.star.name", "item.star.desc", "Icon_Star", 99999);
    const uint32_t starUid = star->UID;
    items.Datas.Add(starUid, std::move(star));
}

// Wraps each row of kDrops in the nesting the category expects: a drop holds one group, and the
// group holds one item, here the hint item throughout. Repeat bounds of 1, a rate of 1.0 and equal
// count bounds leave no spread, so 51002 stands for 15 hints.
void GameTables::FillRewardDrops(QXRewardDropCategory& drops, GameTexts& texts) {
    for (const Drop& d : kDrops) {
        auto drop = std::make_unique<QXRewardDropAssign>();
        drop->UID = Uid(d.Number);
        drop->Description = d.Description;
        drop->DisplayNameUID = texts.Id(d.TextKey);
        drop->IconAtlas = kItemAtlas;
        drop->IconSprite = "Icon_Hint";
        drop->RepeatMin = 1;
        drop->RepeatMax = 1;
        auto item = std::make_unique<QXRewardDropAssignItem>();
        item->ItemRefUID = HintItemUid();
        item->Rate = 1.0f;
        item->MinCount = d.Hints;
        item->MaxCount = d.Hints;
        auto group = std::make_unique<QXRewardDropAssignItemGroup>();
        group->Datas.push_back(std::move(item));
        drop->Datas.push_back(std::move(group));
        // Read out first, because the drop gives up its pointer in the next call.
        const uint32_t uid = drop->UID;
        drops.Datas.Add(uid, std::move(drop));
    }
}

// All offers go into a single shop record, in the order of kOffers.
void GameTables::FillShop(QXShopCategory& shop) {
    auto data = std::make_unique<QXShopData>();
    data->UID = Uid(kShop);
    data->ShopType = ShopType::InApp;
    for (const Offer& o : kOffers) {
        auto item = std::make_unique<QXShopItemData>();
        item->UID = Uid(o.Number);
        item->Desc = o.Desc;
        item->ItemBuyType = o.BuyType;
        item->ShopItemType = o.ItemType;
        item->ShopStickerType = o.Sticker;
        // Zero means "no drop" and has to stay zero; passed through Uid it would be joined with
        // the user id. Offer 52105 keeps 0 here, while 52101 gets Uid(51001).
        item->RewardID = o.Reward ? Uid(o.Reward) : 0;
        item->RewardIDBonus = o.Bonus ? Uid(o.Bonus) : 0;
        item->ShopItemKeys = {o.ProductId};
        data->ShopItemDatas.push_back(std::move(item));
    }
    shop.Datas.Add(data->UID, std::move(data));
}

void GameTables::FillContentsCommon(QXContentsCommonCategory& c) {
    c.AppEvaluateFirstShowClearStageLevel = 15;
    c.DailyRewawrdStartNormalClearLevel = 5;
    c.AppEvaluateAfterShowDelayHour = 72;
    // From normal level 20 every fourth normal level opens a hard one, so all twenty
    // hard stages are open before the last normal stage.
    c.HardFieldNeedClearLevelPerHardLevel = 4;
    c.NormalClearRewardStar = 1;
    c.HardClearRewardStar = 3;
    c.DailyClearRewardStar = 1;
    // The starting level in the spacing described above: if the first hard stage opens at 20, the
    // twentieth opens at 20 + 19 * 4 = 96. Check that sum when changing either number.
    c.HardModeOpenLevel = 20;
    c.InitHintCount = 3;
    c.NpcUserCountPerTile = 60;
    c.NpcUserLikesIncTimeSec = 30;
    c.NpcUseLikesMulFactor = 3.5f;
    c.MaxNpcUseLikesFactor = 3.5f;
    c.BuyMyParkPieceCountSmall = 1;
    c.BuyMyParkPieceCountLarge = 5;
    // Small and large keep the same ratio of stars to pieces: 10 for 1 and 50 for 5.
    c.BuyMyParkPieceNeedStarCountSmall = 10;
    c.BuyMyParkPieceNeedStarCountLarge = 50;
    // These three repeat the hint counts of drops 51011 to 51013 in kDrops. Nothing links the two
    // places, so change them together.
    c.DailyReawrdHintCountSmall = 1;
    c.DailyReawrdHintCountMedium = 2;
    c.DailyReawrdHintCountLarge = 3;
    c.AdsIntersStartNormalClearLevel = 8;
    c.DailyStageStartClearLevel = 10;
    c.MyParkTileBuyNeedStarCountList = {10, 20, 30, 50, 80, 120};
}

void GameTables::FillIngameCommon(QXIngameCommonCategory& common) {
    common.MaxIngameReplayCommandCount = 500;
}

void GameTables::FillLoading(QXLoadingCategory& loading, GameTexts& texts) {
    // Into a stage the player reads a rule; back on the field, a piece of advice.
    struct Group {
        QXLoadingGroupType type;
        const char* name;
        const char* picture;
        std::vector<const char*> tips;
    };
    const Group groups[] = {
        {QXLoadingGroupType::FieldToSingle,
         "FieldToSingle",
         "Prefab/UI/Loading/Stage/LoadingToStage",
         {"loading.tip.edges", "loading.tip.border", "loading.tip.fixed"}},
        {QXLoadingGroupType::SingleToField,
         "SingleToField",
         "Prefab/UI/Loading/Stage/LoadingToField",
         {"loading.tip.turn", "loading.tip.hint"}},
    };
    for (const auto& [type, name, picture, tips] : groups) {
        auto group = std::make_unique<QXLoadingGroupData>();
        group->Name = name;
        for (const char* tip : tips) {
            auto data = std::make_unique<QXLoadingData>();
            // The ranges are lists with one entry each, and all tips get the same 1 to 100, so the
            // level does not narrow the choice within a group.
            data->RangeStartStageLevelList = {1};
            data->RangeEndStageLevelList = {100};
            data->LoadingDescriptionUID = texts.Id(tip);
            data->LoadingPrefab = picture;
            group->LoadingDataList.push_back(std::move(data));
        }
        // The group is keyed by the numeric value of its type, so each type may appear once in the
        // array above.
        loading.Datas.Add(static_cast<int32_t>(type), std::move(group));
    }
    // Asks again for texts the groups have already filed; Id returns the same ids and does not
    // file them twice.
    for (const char* tip : kTips) {
        auto description = std::make_unique<QXLoadingDescriptionData>();
        description->LoadingDescriptionUID = texts.Id(tip);
        loading.DefaultDescriptionList.push_back(std::move(description));
    }
}

void GameTables::FillDailyRewards(QXDailyRewardCategory& rewards) {
    // The rates add up to 1.0. Read as chances, they average 0.6 * 1 + 0.3 * 2 + 0.1 * 3 = 1.5
    // hints a reward.
    const std::pair<float, uint32_t> table[] = {{0.6f, 51011}, {0.3f, 51012}, {0.1f, 51013}};
    for (const auto& [rate, drop] : table) {
        auto reward = std::make_unique<QXDailyRewardData>();
        reward->Rate = rate;
        reward->RewardID = Uid(drop);
        rewards.RewardList.push_back(std::move(reward));
    }
}

// Each line holds six fields parted by white space: UID, name, type, clip, volume and loop flag.
// Names and clips therefore cannot contain spaces. When a line is rejected, the sounds before it
// are already in the category.
void GameTables::FillSounds(QXSoundCategory& sounds, const std::filesystem::path& clipList) {
    std::istringstream lines(QXTag::QXTagFiles::ReadAll(clipList));
    std::string line;
    while (std::getline(lines, line)) {
        // Only the very first character marks a comment. A line of blanks alone is not empty and
        // is rejected as damaged.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        auto sound = std::make_unique<QXSoundData>();
        int type = 0;
        std::string loop;
        // Extraction stops at the first field that is missing or malformed. The type is read as a
        // number and checked before the cast, which relies on None following the last usable type.
        // Text after the sixth field is ignored.
        if (!(fields >> sound->UID >> sound->Name >> type >> sound->SoundClip >> sound->Volume >> loop) ||
            type < 0 || type >= static_cast<int>(QXSoundType::None)) {
            throw std::runtime_error("a damaged line in " + clipList.string() + ": " + line);
        }
        sound->SoundType = static_cast<QXSoundType>(type);
        // Only the exact word "true" loops; "True" or "1" counts as false.
        sound->IsLoop = loop == "true";
        const uint32_t uid = sound->UID;
        // A refused Add means the UID is taken, so a repeated UID stops the import instead of
        // dropping a sound silently.
        if (!sounds.Datas.Add(uid, std::move(sound))) {
            throw std::runtime_error("a sound listed twice in " + clipList.string() + ": " + line);
        }
    }
}

} // namespace stagegen
