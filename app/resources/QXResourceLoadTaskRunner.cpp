/*
 * Polls one request per coroutine; its by-value parameters live in the coroutine frame and so
 * outlast the waits.
 */
#include "app/resources/QXResourceLoadTaskRunner.h"

#include "engine/task/Waits.h"

eng::Task QXResourceLoadTaskRunner::Poll(QXAssetRequest request,
                                         std::function<void(const QXAsset&)> callback) {
    while (!request.Operation->IsDone()) {
        co_await eng::EndOfFrame();
    }
    if (callback) {
        callback(request.Asset());
    }
}
