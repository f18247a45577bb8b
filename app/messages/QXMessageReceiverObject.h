#pragma once

#include <memory>

class QXMessagePacket;

// What a message bus delivers to. Receiver lists do not own their receivers;
// each list entry keeps the receiver's life token, so a receiver that goes away
// without unregistering is skipped instead of called through a dangling pointer.
class QXMessageReceiverObject {
public:
    virtual ~QXMessageReceiverObject() { *m_Alive = false; }

    virtual void RegistReceiver(int id) = 0;
    virtual void UnregistReceiver(int id) = 0;
    virtual void OnMessageProc(const QXMessagePacket& packet) = 0;

    const std::shared_ptr<const bool>& LifeToken() const { return m_AliveView; }

protected:
    QXMessageReceiverObject() = default;
    // A copy is another receiver with a life of its own.
    QXMessageReceiverObject(const QXMessageReceiverObject&) : QXMessageReceiverObject() {}
    QXMessageReceiverObject& operator=(const QXMessageReceiverObject&) { return *this; }

private:
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::shared_ptr<const bool> m_AliveView = m_Alive;
};
