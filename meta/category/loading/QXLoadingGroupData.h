/*
 * Named group that owns its loading records; destroying the group destroys them too.
 */
#pragma once

#include "meta/category/loading/QXLoadingData.h"
#include "tagdata/core/QXTagData.h"

#include <memory>
#include <string>
#include <vector>

class QXLoadingGroupData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXLoadingGroupData)

public:
    std::string Name;
    std::vector<std::unique_ptr<QXLoadingData>> LoadingDataList;
};
