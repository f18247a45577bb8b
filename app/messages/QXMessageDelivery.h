#pragma once

#include "app/messages/QXMessagePacket.h"
#include "app/messages/QXMessageReceiverObject.h"

#include <memory>
#include <unordered_map>
#include <vector>

// Queues packets until they fall due and hands each to every receiver of its
// id, in registration order.
//
// Lists stay safe while a walk runs: a receiver removed during delivery (by
// unregistering or by being destroyed) keeps its slot as an empty entry until
// the walk is over, so no receiver behind it is skipped or reached twice; one
// that registers again during the same walk gets its old slot back.
class QXMessageDelivery {
public:
    struct ReceiverEntry {
        QXMessageReceiverObject* receiver = nullptr;
        std::shared_ptr<const bool> alive;
        // Unregistered while a walk ran; the slot goes when the walk is over.
        bool removed = false;

        bool Reachable() const { return receiver != nullptr && !removed && *alive; }
    };
    using ReceiverList = std::vector<ReceiverEntry>;

    struct QueuedPacket {
        std::shared_ptr<const QXMessagePacket> Packet;
        float DueTime = 0.0f;
    };

    QXMessageDelivery();
    virtual ~QXMessageDelivery();
    QXMessageDelivery(const QXMessageDelivery&) = delete;
    QXMessageDelivery& operator=(const QXMessageDelivery&) = delete;

    // Makes this the delivery of every plain QXMessageReceiver.
    virtual void Initialize();

    void Regist(int id, QXMessageReceiverObject* receiver);
    void Unregist(int id, QXMessageReceiverObject* receiver);
    void Send(std::shared_ptr<const QXMessagePacket> packet, float delay = 0.0f);
    void Update() { Flush(); }
    // A flush asked for while one runs (a receiver sending at once) is held
    // until the running one is over and then runs, so nothing is delivered twice.
    void Flush();

    const ReceiverList& GetReceivers(int id) { return m_ReceiverMap[id]; }
    void Deliver(const QXMessagePacket& packet);
    void DeliverTo(const QXMessagePacket& packet, const ReceiverList& receivers);

private:
    void FlushOnce();
    // Drops the slots of receivers that are gone or were removed during a walk.
    static void Compact(ReceiverList& list);
    void CompactLists();

    std::unordered_map<int, ReceiverList> m_ReceiverMap;
    std::vector<QueuedPacket> m_PacketQueue;
    std::vector<QueuedPacket> m_DueList;
    int m_WalkDepth = 0;
    bool m_HasEmptyEntries = false;
    bool m_Flushing = false;
    bool m_FlushAgain = false;
};
