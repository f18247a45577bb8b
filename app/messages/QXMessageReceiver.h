#pragma once

#include "app/messages/QXMessageReceiverObject.h"

class QXMessageDelivery;

// A receiver on the app-wide delivery; scene frameworks derive from it.
class QXMessageReceiver : public QXMessageReceiverObject {
public:
    void RegistReceiver(int id) override;
    void UnregistReceiver(int id) override;
    void OnMessageProc(const QXMessagePacket& /*packet*/) override {}

    static QXMessageDelivery* Instance() { return ms_Instance; }

private:
    friend class QXMessageDelivery;

    // Set only by QXMessageDelivery::Initialize, and cleared when that delivery goes.
    static inline QXMessageDelivery* ms_Instance = nullptr;
};
