/*
 * Builds the list of the game's tag classes once and, by building it, registers them. Initialize
 * is the entry point: it passes RegisterAll to QXTagConfigration, and RegisterAll calls Classes,
 * where the first use asks each listed class for its description. Both Initialize and Classes rest
 * on function-local statics, so repeated calls and calls from several threads do the work a single
 * time. To join the list, a new data class needs its header included above and an entry in
 * Classes.
 */
#include "tagdata/game/QXTagDataConfigration.h"

#include "app/sound/QXSoundCategory.h"
#include "app/sound/QXSoundData.h"
#include "meta/category/chest/QXChestCategory.h"
#include "meta/category/chest/QXChestData.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/category/dailyreward/QXDailyRewardCategory.h"
#include "meta/category/dailyreward/QXDailyRewardData.h"
#include "meta/category/festival/QXBossEventThemeGroup.h"
#include "meta/category/festival/QXFestivalCategory.h"
#include "meta/category/festival/QXFestivalData.h"
#include "meta/category/festival/QXFestivalScheduleData.h"
#include "meta/category/festival/QXFestivalScoreClassData.h"
#include "meta/category/festival/QXOnecoinThemeGroup.h"
#include "meta/category/festival/QXStartConditionData.h"
#include "meta/category/item/QXInitGiveItemData.h"
#include "meta/category/item/QXItemCategory.h"
#include "meta/category/item/QXItemData.h"
#include "meta/category/item/QXItemData_Hint.h"
#include "meta/category/item/QXItemData_Money.h"
#include "meta/category/loading/QXLoadingCategory.h"
#include "meta/category/loading/QXLoadingData.h"
#include "meta/category/loading/QXLoadingDescriptionData.h"
#include "meta/category/loading/QXLoadingGroupData.h"
#include "meta/category/quest/QXQuestCategory.h"
#include "meta/category/quest/QXQuestData.h"
#include "meta/category/reward/QXRewardDropAssign.h"
#include "meta/category/reward/QXRewardDropAssignItem.h"
#include "meta/category/reward/QXRewardDropAssignItemGroup.h"
#include "meta/category/reward/QXRewardDropBase.h"
#include "meta/category/reward/QXRewardDropCategory.h"
#include "meta/category/reward/QXRewardDropRandom.h"
#include "meta/category/reward/QXRewardDropRandomItemBase.h"
#include "meta/category/reward/QXRewardDropRandomItemBaseGroup.h"
#include "meta/category/reward/QXRewardDropRandomItemBuff.h"
#include "meta/category/reward/QXRewardDropRandomItemConsume.h"
#include "meta/category/reward/QXRewardDropRandomItemMoney.h"
#include "meta/category/reward/QXRewardDropRandomItemPiece.h"
#include "meta/category/reward/QXRewardDropRandomItemWeapon.h"
#include "meta/category/roulette/QXRouletteCategory.h"
#include "meta/category/roulette/QXRouletteRewardData.h"
#include "meta/category/shop/QXShopCategory.h"
#include "meta/category/shop/QXShopData.h"
#include "meta/category/shop/QXShopItemData.h"
#include "puzzle/stage/data/QXBlockInfo.h"
#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "puzzle/stage/data/QXLayerData.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/data/QXStageData.h"
#include "puzzle/stage/data/QXStageVersionInfo.h"
#include "puzzle/tables/QXAIBlockControlData.h"
#include "puzzle/tables/QXAICategory.h"
#include "puzzle/tables/QXAIData.h"
#include "puzzle/tables/QXBotData.h"
#include "puzzle/tables/QXBotDataCategory.h"
#include "puzzle/tables/QXFindRandomSeedData.h"
#include "puzzle/tables/QXFindRandomSeedRateData.h"
#include "puzzle/tables/QXIngameBlockValuePoint.h"
#include "puzzle/tables/QXIngameCommonCategory.h"
#include "puzzle/tables/QXSkillCategory.h"
#include "puzzle/tables/QXSkillData.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/field/data/QXFieldData.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "screens/tutorial/data/QXTutorialData.h"
#include "screens/tutorial/data/QXTutorialFocusBlockData.h"
#include "screens/tutorial/data/QXTutorialSequenceData.h"
#include "screens/tutorial/data/QXTutorialSequenceIndicatorData.h"
#include "screens/tutorial/data/QXTutorialSequenceOperatorData.h"
#include "screens/tutorial/data/QXTutorialSequencePrefabData.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"
#include "screens/tutorial/data/QXTutorialStartRewardData.h"
#include "tagdata/meta/QXTagConfigration.h"

namespace QXTag {

// The static's initialiser does the work, so a second caller on another thread waits until the
// first is done. If the initialiser throws, the static counts as not initialised and the next call
// tries again.
void QXTagDataConfigration::Initialize() {
    // Nothing reached from this initialiser may call Initialize again: entering the initialisation
    // of a static local a second time on the same thread is undefined behaviour.
    static const bool done = [] {
        // Only the function's address is passed, so it is QXTagConfigration that decides when
        // RegisterAll runs.
        QXTagConfigration::Initialize(&QXTagDataConfigration::RegisterAll);
        // The value carries no information; the static needs one so that the language runs the
        // lambda a single time.
        return true;
    }();
    (void)done;
}

// Has no guard of its own and needs none: a second call finds the list in Classes already built
// and returns at once.
void QXTagDataConfigration::RegisterAll() {
    // Called for its side effect, the building of the descriptions; the returned list is ignored.
    Classes();
}

// The entries of a braced list are evaluated from left to right, so the classes register in the
// order written, and moving an entry changes that order. The vector stores addresses, so each
// StaticTagClass has to return a reference to an object that outlives this call. No StaticTagClass
// may call Classes, as that would re-enter the initialisation of the list. If a description throws
// while the list is being built, no list is kept and the next call starts again from the first
// entry.
const std::vector<const QXMetaClassData*>& QXTagDataConfigration::Classes() {
    // Building a description registers the class and every container type it uses.
    static const std::vector<const QXMetaClassData*> classes = {
        &QXBlockKindInfo::StaticTagClass(),
        &QXBlockInfo::StaticTagClass(),
        &QXFindRandomSeedData::StaticTagClass(),
        &QXFindRandomSeedRateData::StaticTagClass(),
        &QXLayerData::StaticTagClass(),
        &QXStageCategory::StaticTagClass(),
        &QXStageData::StaticTagClass(),
        &QXStageVersionInfo::StaticTagClass(),
        &QXSkillCategory::StaticTagClass(),
        &QXSkillData::StaticTagClass(),
        &QXFieldCategory::StaticTagClass(),
        &QXFieldData::StaticTagClass(),
        &QXItemCategory::StaticTagClass(),
        &QXItemData::StaticTagClass(),
        &QXItemData_Hint::StaticTagClass(),
        &QXItemData_Money::StaticTagClass(),
        &QXRewardDropAssign::StaticTagClass(),
        &QXRewardDropAssignItem::StaticTagClass(),
        &QXRewardDropAssignItemGroup::StaticTagClass(),
        &QXRewardDropBase::StaticTagClass(),
        &QXRewardDropCategory::StaticTagClass(),
        &QXRewardDropRandom::StaticTagClass(),
        &QXRewardDropRandomItemBuff::StaticTagClass(),
        &QXRewardDropRandomItemBase::StaticTagClass(),
        &QXRewardDropRandomItemBaseGroup::StaticTagClass(),
        &QXRewardDropRandomItemConsume::StaticTagClass(),
        &QXRewardDropRandomItemMoney::StaticTagClass(),
        &QXRewardDropRandomItemWeapon::StaticTagClass(),
        &QXRewardDropRandomItemPiece::StaticTagClass(),
        &QXRouletteCategory::StaticTagClass(),
        &QXRouletteRewardData::StaticTagClass(),
        &QXAICategory::StaticTagClass(),
        &QXAIData::StaticTagClass(),
        &QXAIBlockControlData::StaticTagClass(),
        &QXShopCategory::StaticTagClass(),
        &QXShopData::StaticTagClass(),
        &QXShopItemData::StaticTagClass(),
        &QXContentsCommonCategory::StaticTagClass(),
        &QXInitGiveItemData::StaticTagClass(),
        &QXIngameBlockValuePoint::StaticTagClass(),
        &QXIngameCommonCategory::StaticTagClass(),
        &QXTutorialCategory::StaticTagClass(),
        &QXTutorialData::StaticTagClass(),
        &QXTutorialFocusBlockData::StaticTagClass(),
        &QXTutorialSequenceData::StaticTagClass(),
        &QXTutorialStartRewardData::StaticTagClass(),
        &QXTutorialStartConditionData::StaticTagClass(),
        &QXTutorialSequencePrefabData::StaticTagClass(),
        &QXTutorialSequenceOperatorData::StaticTagClass(),
        &QXTutorialSequenceIndicatorData::StaticTagClass(),
        &QXSoundCategory::StaticTagClass(),
        &QXSoundData::StaticTagClass(),
        &QXLoadingCategory::StaticTagClass(),
        &QXLoadingGroupData::StaticTagClass(),
        &QXLoadingData::StaticTagClass(),
        &QXLoadingDescriptionData::StaticTagClass(),
        &QXDailyRewardCategory::StaticTagClass(),
        &QXDailyRewardData::StaticTagClass(),
        &QXChestCategory::StaticTagClass(),
        &QXChestData::StaticTagClass(),
        &QXQuestCategory::StaticTagClass(),
        &QXQuestData::StaticTagClass(),
        &QXBotDataCategory::StaticTagClass(),
        &QXBotData::StaticTagClass(),
        &QXStartConditionData::StaticTagClass(),
        &QXFestivalCategory::StaticTagClass(),
        &QXFestivalData::StaticTagClass(),
        &QXFestivalScoreClassData::StaticTagClass(),
        &QXFestivalScheduleData::StaticTagClass(),
        &QXOnecoinThemeGroup::StaticTagClass(),
        &QXBossEventThemeGroup::StaticTagClass(),
    };
    // Callers share this one vector. It is const and does not change once built, so references and
    // iterators into it stay valid until the statics are destroyed at exit.
    return classes;
}

} // namespace QXTag
