#pragma once

#include "app/input/EventCode.h"

// A back-key receiver. Returning true uses the event up: no older receiver
// sees it. A receiver leaves the back-key list when it goes away.
class QXInputEventReciver {
public:
    virtual bool OnInputEvent(EventCode code) = 0;

protected:
    QXInputEventReciver() = default;
    QXInputEventReciver(const QXInputEventReciver&) = default;
    QXInputEventReciver& operator=(const QXInputEventReciver&) = default;
    virtual ~QXInputEventReciver();
};
