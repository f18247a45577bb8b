#pragma once

#include "app/messages/QXMessageDelivery.h"

// A delivery of its own, for receivers bound to it (QXMessageReceiverEx); it
// never becomes the app-wide one.
class QXMessageDeliveryEx final : public QXMessageDelivery {
public:
    void Initialize() override {}
};
