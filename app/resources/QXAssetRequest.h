#pragma once

#include "app/resources/QXAsset.h"
#include "engine/task/AsyncOperation.h"

#include <functional>
#include <memory>

// An engine load under way, with the way to read its asset once it is done.
struct QXAssetRequest {
    std::shared_ptr<eng::AsyncOperation> Operation;
    std::function<QXAsset()> Asset;
};
