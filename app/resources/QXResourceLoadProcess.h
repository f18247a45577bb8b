#pragma once

#include "app/resources/QXAsset.h"
#include "app/resources/QXAssetRequest.h"

#include <functional>

// Runs asynchronous engine loads to their end and hands over their asset.
class QXResourceLoadProcess {
public:
    virtual ~QXResourceLoadProcess() = default;

    virtual void Initialize() = 0;
    // The callback is called once, on the frame the request is seen done.
    virtual void StartRequest(QXAssetRequest request, std::function<void(const QXAsset&)> callback) = 0;
};
