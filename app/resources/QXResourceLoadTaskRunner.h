#pragma once

#include "app/resources/QXAsset.h"
#include "app/resources/QXAssetRequest.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <functional>

// Runs the asynchronous-load tasks on the "Resources Process" object.
class QXResourceLoadTaskRunner final : public eng::Component {
public:
    // Waits one end of frame at a time until the request is done, then calls
    // back once with its asset.
    eng::Task Poll(QXAssetRequest request, std::function<void(const QXAsset&)> callback);
};
