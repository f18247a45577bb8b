/*
 * Answers questions about rewards, field levels, star counts and stage layouts. The functions keep
 * no state, and those that read a table look its holder up on each call, so an answer follows
 * whatever is bound at that moment. The reward queries share FirstAssignedItem and the level
 * queries share LastLevel.
 */
#include "tagdata/game/QXTagDataLogic.h"

#include "app/single/SGT.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/category/item/QXItemCategory.h"
#include "meta/category/reward/QXRewardDropAssign.h"
#include "meta/category/reward/QXRewardDropCategory.h"
#include "meta/crypto/QXCrcChecker.h"
#include "puzzle/stage/data/QXStageData.h"
#include "screens/field/data/QXFieldCategory.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QXTag {

namespace {

// Rejects rather than truncates: 255 passes, while 256 would otherwise become 0 and give the same
// checksum as a real 0.
uint8_t LayoutByte(int32_t value) {
    if (value < 0 || value > 255) {
        throw std::out_of_range("stage layout value " + std::to_string(value) + " does not fit a byte");
    }
    return static_cast<uint8_t>(value);
}

// The first item of the first item group of an assigned drop.
const QXRewardDropAssignItem* FirstAssignedItem(uint32_t rewardDropUid) {
    const QXRewardDropCategory* drops = Module::SGT<QXRewardDropCategory>::Instance();
    // A drop of another class fails the cast and counts as no assigned drop.
    const auto* drop =
        drops ? dynamic_cast<const QXRewardDropAssign*>(drops->Datas.Find(rewardDropUid)) : nullptr;
    // The order of the tests matters, since front() on an empty vector is undefined.
    if (!drop || drop->Datas.empty() || drop->Datas.front()->Datas.empty()) {
        return nullptr;
    }
    return drop->Datas.front()->Datas.front().get();
}

// The parameter points to a member of QXFieldCategory, which lets one function serve the four
// lists. The answer is the level of the last entry, not a search for the highest, so it depends on
// the list order.
int32_t LastLevel(std::vector<std::unique_ptr<QXFieldData>> QXFieldCategory::*list) {
    const QXFieldCategory* fields = Module::SGT<QXFieldCategory>::Instance();
    if (!fields || (fields->*list).empty()) {
        return 0;
    }
    return (fields->*list).back()->Level;
}

} // namespace

uint32_t QXTagDataLogic::StageLayoutCrc(const QXStageData* stage) {
    if (!stage) {
        return 0;
    }
    Module::Utils::QXCrcChecker::Crc32 crc;
    if (stage->LayerData) {
        for (const auto& block : stage->LayerData->BlockList) {
            // The byte order is part of the checksum: kind, rotation, the three values, X, Y.
            // Changing it, or the order of the tiles, changes the result for the same stage.
            const std::array<uint8_t, 7> bytes = {LayoutByte(static_cast<int32_t>(block->BlockKindType)),
                                                  LayoutByte(static_cast<int32_t>(block->BlockRotateType)),
                                                  LayoutByte(block->Value01),
                                                  LayoutByte(block->Value02),
                                                  LayoutByte(block->Value03),
                                                  LayoutByte(block->X),
                                                  LayoutByte(block->Y)};
            crc.Add(bytes);
        }
    }
    return crc.GetValue();
}

uint32_t QXTagDataLogic::GetAssignedRewardItemUid(uint32_t rewardDropUid) {
    const QXRewardDropAssignItem* item = FirstAssignedItem(rewardDropUid);
    return item ? item->ItemRefUID : 0;
}

int32_t QXTagDataLogic::GetAssignedRewardItemCount(uint32_t rewardDropUid) {
    const QXRewardDropAssignItem* item = FirstAssignedItem(rewardDropUid);
    return item ? item->MinCount : 0;
}

const QXItemData* QXTagDataLogic::GetAssignedRewardItem(uint32_t rewardDropUid) {
    const uint32_t uid = GetAssignedRewardItemUid(rewardDropUid);
    const QXItemCategory* items = Module::SGT<QXItemCategory>::Instance();
    // Id 0 stands for no item and is not looked up.
    return uid != 0 && items ? items->Datas.Find(uid) : nullptr;
}

uint32_t QXTagDataLogic::GetStageMapUid(const QXFieldData& field) {
    return field.StageMapUID;
}

int32_t QXTagDataLogic::GetLastNormalFieldLevel() {
    return LastLevel(&QXFieldCategory::NormalFieldList);
}

int32_t QXTagDataLogic::GetLastHardFieldLevel() {
    return LastLevel(&QXFieldCategory::HardFieldList);
}

int32_t QXTagDataLogic::GetLastDailyFieldLevel() {
    return LastLevel(&QXFieldCategory::DailyFieldList);
}

int32_t QXTagDataLogic::GetLastDailyRandomFieldLevel() {
    return LastLevel(&QXFieldCategory::DailyRandomFieldList);
}

int32_t QXTagDataLogic::GetMyParkTileBuyStarCount(int32_t index) {
    const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance();
    if (!common || common->MyParkTileBuyNeedStarCountList.empty()) {
        return 0;
    }
    const auto& list = common->MyParkTileBuyNeedStarCountList;
    // The negative test comes before the cast, as -1 cast to size_t is huge and would pick the
    // last entry. For the list 10, 20, 30, index -1 gives 10, 1 gives 20 and 7 gives 30.
    if (index < 0) {
        return list.front();
    }
    return static_cast<size_t>(index) >= list.size() ? list.back() : list[static_cast<size_t>(index)];
}

} // namespace QXTag
