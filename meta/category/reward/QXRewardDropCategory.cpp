/*
 * Describes the reward drop table to the tag system and lists its UIDs.
 */
#include "meta/category/reward/QXRewardDropCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXRewardDropCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropCategory>("QXRewardDropCategory", "RewardDropCategory",
                                                       TagType::Category)
            .Member("Datas", &QXRewardDropCategory::Datas)
            .Done());
    return data;
}

// Copies the map's keys in iteration order without touching the records, so a key is listed
// whatever UID its record holds.
std::vector<uint32_t> QXRewardDropCategory::GetAllUIDs() const {
    std::vector<uint32_t> uids;
    for (const auto& [uid, drop] : Datas) {
        uids.push_back(uid);
    }
    return uids;
}
