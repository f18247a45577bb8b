/*
 * Fulfils the pusher interface with empty bodies: start-up reports success, and scheduling,
 * cancelling and clearing have no effect at all.
 */
#pragma once

#include "platform/push/QXLocalPusher.h"

// The editor shows no notifications.
class QXLocalPusher_Editor : public QXLocalPusher {
public:
    bool Initialize() override { return true; }
    void Release() override {}
    void Schedule(std::int32_t, const std::string&, const std::string&, std::int32_t, std::int64_t) override {
    }
    void CancelAllScheduled() override {}
    void ClearDisplayed() override {}
};
