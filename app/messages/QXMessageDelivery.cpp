/*
 * Queues packets with a due time and hands the due ones to the receivers listed under their id.
 * Flush repeats FlushOnce, which moves due packets from m_PacketQueue to m_DueList and delivers
 * them in sending order. While DeliverTo walks a list, m_WalkDepth is above 0 and Unregist only
 * marks slots; the outermost walk clears them out when it ends.
 */
#include "app/messages/QXMessageDelivery.h"

#include "app/messages/QXMessageReceiver.h"
#include "app/time/QXTime.h"

#include <algorithm>
#include <utility>

QXMessageDelivery::QXMessageDelivery() = default;

QXMessageDelivery::~QXMessageDelivery() {
    // Another delivery may have been initialized since, and its entry must stay.
    if (QXMessageReceiver::ms_Instance == this) {
        QXMessageReceiver::ms_Instance = nullptr;
    }
}

void QXMessageDelivery::Initialize() {
    QXMessageReceiver::ms_Instance = this;
}

void QXMessageDelivery::Regist(int id, QXMessageReceiverObject* receiver) {
    if (receiver == nullptr) {
        return;
    }
    ReceiverList& list = m_ReceiverMap[id];
    // Erasing slots during a walk would shift the indexes DeliverTo counts through.
    if (m_WalkDepth == 0) {
        Compact(list);
    }
    for (ReceiverEntry& entry : list) {
        // A dead entry with the same address belongs to an earlier object, so a new receiver there
        // gets a slot of its own.
        if (entry.receiver == receiver && *entry.alive) {
            entry.removed = false;
            return;
        }
    }
    list.push_back(ReceiverEntry{receiver, receiver->LifeToken(), false});
}

void QXMessageDelivery::Unregist(int id, QXMessageReceiverObject* receiver) {
    const auto found = m_ReceiverMap.find(id);
    if (found == m_ReceiverMap.end() || receiver == nullptr) {
        return;
    }
    ReceiverList& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->receiver != receiver || !*it->alive || it->removed) {
            continue;
        }
        if (m_WalkDepth > 0) {
            it->removed = true;
            m_HasEmptyEntries = true;
        } else {
            list.erase(it);
        }
        return;
    }
}

void QXMessageDelivery::Send(std::shared_ptr<const QXMessagePacket> packet, float delay) {
    if (packet) {
        m_PacketQueue.push_back(QueuedPacket{std::move(packet), QXTime::GetTime() + delay});
    }
}

void QXMessageDelivery::Flush() {
    if (m_Flushing) {
        m_FlushAgain = true;
        return;
    }
    m_Flushing = true;
    do {
        m_FlushAgain = false;
        FlushOnce();
    } while (m_FlushAgain);
    m_Flushing = false;
}

void QXMessageDelivery::FlushOnce() {
    if (m_PacketQueue.empty()) {
        return;
    }
    // Choosing every due packet before delivering any keeps what receivers send
    // now for the next flush.
    for (QueuedPacket& queued : m_PacketQueue) {
        if (queued.DueTime <= QXTime::GetTime()) {
            m_DueList.push_back(std::move(queued));
        }
    }
    if (m_DueList.empty()) {
        return;
    }
    // Moving a packet out leaves a null pointer and Send never queues null, so exactly the packets
    // now in m_DueList are dropped here.
    std::erase_if(m_PacketQueue, [](const QueuedPacket& queued) { return !queued.Packet; });
    // m_Flushing keeps a receiver's Flush from entering FlushOnce again, so m_DueList does not
    // change during this loop.
    for (const QueuedPacket& due : m_DueList) {
        Deliver(*due.Packet);
    }
    m_DueList.clear();
}

void QXMessageDelivery::Deliver(const QXMessagePacket& packet) {
    // References to unordered_map values survive inserts, so a receiver may register under a new
    // id during the walk.
    DeliverTo(packet, GetReceivers(packet.MessageID));
}

void QXMessageDelivery::DeliverTo(const QXMessagePacket& packet, const ReceiverList& receivers) {
    ++m_WalkDepth;
    // By index up to the current length: a receiver appended meanwhile is reached too.
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        // Not used after OnMessageProc returns, since that call may append to the list and move
        // its entries.
        const ReceiverEntry& entry = receivers[i];
        if (entry.Reachable()) {
            entry.receiver->OnMessageProc(packet);
        } else if (entry.receiver != nullptr && !*entry.alive) {
            m_HasEmptyEntries = true;
        }
    }
    // A receiver may start a nested walk; only the end of the outermost one may drop slots.
    if (--m_WalkDepth == 0 && m_HasEmptyEntries) {
        CompactLists();
    }
}

void QXMessageDelivery::Compact(ReceiverList& list) {
    std::erase_if(list, [](const ReceiverEntry& entry) { return entry.removed || !*entry.alive; });
}

void QXMessageDelivery::CompactLists() {
    m_HasEmptyEntries = false;
    for (auto& [id, list] : m_ReceiverMap) {
        Compact(list);
    }
}
