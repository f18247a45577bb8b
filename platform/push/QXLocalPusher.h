/*
 * Defines the interface through which notifications are scheduled and cleared, whichever backend
 * is in use.
 */
#pragma once

#include <cstdint>
#include <string>

// One notification backend.
class QXLocalPusher {
public:
    // Virtual because the manager destroys the backend through a pointer to this base.
    virtual ~QXLocalPusher() = default;

    virtual bool Initialize() = 0;
    virtual void Release() = 0;
    virtual void Schedule(std::int32_t id, const std::string& title, const std::string& text,
                          std::int32_t extra, std::int64_t delayMilliseconds) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void ClearDisplayed() = 0;
};
