/*
 * Describes the chest list to the tag system and looks chests up by id or by star count. Returned
 * pointers belong to the list and last only as long as their entries.
 */
#include "meta/category/chest/QXChestCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXChestCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXChestCategory>("QXChestCategory", "ChestCategory", TagType::Category)
            .Member("StarChestList", &QXChestCategory::StarChestList)
            .Done());
    return data;
}

const QXChestData* QXChestCategory::GetData(uint32_t uid) const {
    // Takes the first match and skips empty entries.
    for (const std::unique_ptr<QXChestData>& data : StarChestList) {
        if (data && data->UID == uid) {
            return data.get();
        }
    }
    return nullptr;
}

const QXChestData* QXChestCategory::GetChestByStarCount(int32_t starCount) const {
    const QXChestData* found = nullptr;
    for (const std::unique_ptr<QXChestData>& chest : StarChestList) {
        if (!chest) {
            continue;
        }
        // Stopping here relies on ascending thresholds. With 10, 30 and 60, a count of 45 gives
        // the 30 chest, and 5 gives the 60 chest through the fallback.
        if (chest->OpenAccumUseStarCount > starCount) {
            break;
        }
        found = chest.get();
    }
    if (found == nullptr && !StarChestList.empty()) {
        return StarChestList.back().get();
    }
    return found;
}
