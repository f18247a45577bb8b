#pragma once

#include "app/messages/QXMessageReceiverObject.h"

class QXMessageDelivery;

// A receiver bound to one given delivery; that delivery must outlive it.
class QXMessageReceiverEx : public QXMessageReceiverObject {
public:
    explicit QXMessageReceiverEx(QXMessageDelivery* delivery) : m_Delivery(delivery) {}

    void RegistReceiver(int id) override;
    void UnregistReceiver(int id) override;
    void OnMessageProc(const QXMessagePacket& /*packet*/) override {}

    QXMessageDelivery* GetDelivery() const { return m_Delivery; }

private:
    QXMessageDelivery* m_Delivery;
};
