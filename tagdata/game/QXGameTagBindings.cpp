/*
 * Connects the game's data classes and categories to the general tag code through the
 * QXTagBindings interface. Install puts one static instance in place and registers the classes.
 * BindCategories points one global holder per category class at the matching category of a root,
 * or clears the holders when there is no root. The shop scan, the stage map rebuild and the record
 * save read those holders, so they have work to do only after a bind.
 */
#include "tagdata/game/QXGameTagBindings.h"

#include "app/single/SGT.h"
#include "app/sound/QXSoundCategory.h"
#include "app/util/QXPath.h"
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
#include "meta/common/QXCommonDefines.h"
#include "platform/device/QXPreciseLocale.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/tables/QXAICategory.h"
#include "puzzle/tables/QXBotDataCategory.h"
#include "puzzle/tables/QXIngameCommonCategory.h"
#include "puzzle/tables/QXSkillCategory.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "tagdata/core/QXTagRootData.h"
#include "tagdata/game/QXTagDataConfigration.h"
#include "tagdata/strings/QXStringUtil.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace QXTag {

namespace {

// The cast is checked: a missing category, or one whose class is not T, leaves the holder null
// instead of pointing at the wrong type. Set runs in every case, so no holder keeps a pointer from
// an earlier root.
template <typename T> void Bind(const QXTagRootData* root, std::string_view name) {
    Module::SGT<T>::Set(root ? dynamic_cast<T*>(root->GetCategory(name)) : nullptr);
}

} // namespace

void QXGameTagBindings::Install() {
    // A manager held until exit unbinds through the bindings when it goes: they
    // must have no destructor that could run first.
    static_assert(std::is_trivially_destructible_v<QXGameTagBindings>);
    // A static local, so the address handed out below stays valid after this call returns.
    static const QXGameTagBindings bindings;
    QXTagBindings::Install(&bindings);
    QXStringUtil::SetCurrencySymbolSource(&QXPreciseLocale::GetCurrencySymbol);
    bindings.RegisterClasses();
}

void QXGameTagBindings::RegisterClasses() const {
    QXTagDataConfigration::Initialize();
}

// The holders in binding order; none for every holder without a root.
void QXGameTagBindings::BindCategories(const QXTagRootData* root) const {
    Bind<QXSkillCategory>(root, "SkillCategory");
    Bind<QXStageCategory>(root, "StageCategory");
    Bind<QXFieldCategory>(root, "FieldCategory");
    Bind<QXItemCategory>(root, "ItemCategory");
    Bind<QXRewardDropCategory>(root, "RewardDropCategory");
    Bind<QXRouletteCategory>(root, "RouletteCategory");
    Bind<QXAICategory>(root, "AICategory");
    Bind<QXShopCategory>(root, "ShopCategory");
    Bind<QXContentsCommonCategory>(root, "ContentsCommonCategory");
    Bind<QXIngameCommonCategory>(root, "IngameCommonCategory");
    Bind<QXTutorialCategory>(root, "TutorialCategory");
    Bind<QXSoundCategory>(root, "SoundCategory");
    Bind<QXLoadingCategory>(root, "LoadingCategory");
    Bind<QXQuestCategory>(root, "QuestCategory");
    Bind<QXDailyRewardCategory>(root, "DailyRewardCategory");
    Bind<QXBotDataCategory>(root, "BotDataCategory");
    Bind<QXFestivalCategory>(root, "FestivalCategory");
    Bind<QXChestCategory>(root, "ChestCategory");
}

// Finds the two one-time products in the in-app shops and stores their shop and item ids in
// QXCommonDefines. With several matches the last one visited stays, and without a match the ids
// keep the values they had.
void QXGameTagBindings::ScanShopProducts() const {
    const QXShopCategory* shops = Module::SGT<QXShopCategory>::Instance();
    if (!shops) {
        return;
    }
    for (const auto& [uid, shop] : shops->Datas) {
        if (shop->ShopType != ShopType::InApp) {
            continue;
        }
        for (const auto& item : shop->ShopItemDatas) {
            if (item->ItemBuyType == ShopItemBuyType::Once_Ads) {
                QXCommonDefines::AdsRemoveShopUID = shop->UID;
                QXCommonDefines::AdsRemoveShopItemUID = item->UID;
            } else if (item->ItemBuyType == ShopItemBuyType::Once_OpenHardStage) {
                QXCommonDefines::OpenHardStageShopUID = shop->UID;
                QXCommonDefines::OpenHardStageShopItemUID = item->UID;
            }
        }
    }
}

// Puts the stages in the order in which the field lists first name them. For fields naming stages
// 5, 3, 5 and 9, with no stage 9 present, the order is 5, 3. A stage that no field names is not
// carried over.
void QXGameTagBindings::RebuildStageMap() const {
    const QXFieldCategory* fields = Module::SGT<QXFieldCategory>::Instance();
    QXStageCategory* stages = Module::SGT<QXStageCategory>::Instance();
    if (!fields || !stages) {
        return;
    }
    std::vector<uint32_t> order;
    for (const auto* list : fields->FieldLists()) {
        for (const auto& field : *list) {
            const uint32_t uid = field->StageMapUID;
            // A repeated id must be dropped here, since the loop below takes each stage out of the
            // map and a second removal would find nothing to move.
            if (std::find(order.begin(), order.end(), uid) == order.end() && stages->GetStageData(uid)) {
                order.push_back(uid);
            }
        }
    }
    QXTagMap<uint32_t, QXStageData> rebuilt;
    for (const uint32_t uid : order) {
        rebuilt.Add(uid, stages->Datas.Remove(uid));
    }
    stages->Datas = std::move(rebuilt);
}

// The two categories are independent: an unbound one is passed over without holding back the
// other.
void QXGameTagBindings::SaveRecordFiles() const {
    if (QXStageCategory* stages = Module::SGT<QXStageCategory>::Instance()) {
        stages->SaveAllStageFiles();
    }
    if (QXTutorialCategory* tutorials = Module::SGT<QXTutorialCategory>::Instance()) {
        tutorials->ExportSequenceFiles();
    }
}

std::string QXGameTagBindings::ProjectPath() const {
    return QXPath::GetProjectPath();
}

} // namespace QXTag
