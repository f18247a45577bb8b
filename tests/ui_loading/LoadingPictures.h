#pragma once

#include "app/single/SGT.h"
#include "meta/category/loading/QXLoadingCategory.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagManager.h"
#include "ui/loading/QXLoadingGroupType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A tag manager whose loading category has only the listed kinds, each
// drawing its pictures from the given templates. Clear() forgets it again.
class LoadingPictures {
public:
    using Groups = std::vector<std::pair<QXLoadingGroupType, std::vector<std::string>>>;

    static void Install(const Groups& groups) {
        QXTag::QXGameTagBindings::Install();
        QXTag::QXTagManager* tags = Module::SGT<QXTag::QXTagManager>::Create();
        tags->LoadTextData(QXTag::TranslateType::ENG, false, 0);
        // The data set's own category goes; this one takes its place.
        tags->Root()->RemoveCategory("LoadingCategory");
        auto category = std::make_unique<QXLoadingCategory>("LoadingCategory");
        for (const auto& [type, templates] : groups) {
            auto group = std::make_unique<QXLoadingGroupData>();
            for (const std::string& path : templates) {
                auto record = std::make_unique<QXLoadingData>();
                record->LoadingPrefab = path;
                group->LoadingDataList.push_back(std::move(record));
            }
            category->Datas.Add(static_cast<int32_t>(type), std::move(group));
        }
        tags->AddCategory(std::move(category));
    }
    static void Clear() { Module::SGT<QXTag::QXTagManager>::Clear(); }
};
