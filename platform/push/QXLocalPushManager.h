#pragma once

#include "platform/push/LocalPushType.h"
#include "platform/push/QXLocalPusher.h"

#include <cstdint>
#include <memory>
#include <string>

// Holds the one notification backend, chosen by the build platform.
class QXLocalPushManager {
public:
    static bool Initialize();
    static void Release();

    // Each does nothing without a backend.
    static void Schedule(LocalPushType type, const std::string& title, const std::string& text,
                         std::int32_t extra, std::int64_t delayMilliseconds);
    static void CancelAllScheduled();
    static void ClearDisplayed();

private:
    static inline std::unique_ptr<QXLocalPusher> ms_Pusher;
};
