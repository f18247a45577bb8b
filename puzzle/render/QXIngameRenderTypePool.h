/*
 * Keeps idle render objects for reuse and passes their ownership along by unique_ptr: Put files an
 * object under the type it reports itself, and Take moves one out to the caller. The type's
 * numeric value is the queue index, so lookups must pass the range check first.
 */
#pragma once

#include "app/util/QXRingQueue.h"
#include "puzzle/render/data/QXIngameRenderProcessorType.h"

#include <array>
#include <cstddef>
#include <memory>

// Free objects of the render pipeline, one queue per render type. Objects of a
// type outside the pool's range are refused (destroyed by the caller's handle).
template <typename T, std::size_t QueueCapacity> class QXIngameRenderTypePool {
public:
    static constexpr std::size_t ms_TypeCount =
        static_cast<std::size_t>(QXIngameRenderProcessorType::MaxCount);

    void Release() {
        for (QXRingQueue<std::unique_ptr<T>>& queue : m_Queues) {
            queue.Clear();
        }
    }

    // Null when none of the type is free.
    std::unique_ptr<T> Take(QXIngameRenderProcessorType type) {
        QXRingQueue<std::unique_ptr<T>>* queue = Queue(type);
        return queue != nullptr && !queue->Empty() ? queue->Pop() : nullptr;
    }
    bool Put(std::unique_ptr<T> item) {
        if (!item) {
            return false;
        }
        QXRingQueue<std::unique_ptr<T>>* queue = Queue(item->GetType());
        if (queue == nullptr) {
            return false;
        }
        queue->Push(std::move(item));
        return true;
    }
    std::size_t Count(QXIngameRenderProcessorType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < ms_TypeCount ? m_Queues[index].Count() : 0;
    }
    template <typename Visit> void ForEach(Visit&& visit) {
        for (QXRingQueue<std::unique_ptr<T>>& queue : m_Queues) {
            // Each object is popped, visited and pushed back, so a full round restores the order:
            // A, B, C becomes B, C, A, then C, A, B, then A, B, C. The visitor must not take or
            // put objects of the same type, as that would shift the round.
            for (std::size_t i = 0; i < queue.Count(); ++i) {
                std::unique_ptr<T> item = queue.Pop();
                visit(*item);
                queue.Push(std::move(item));
            }
        }
    }

private:
    QXRingQueue<std::unique_ptr<T>>* Queue(QXIngameRenderProcessorType type) {
        // A negative type value converts to a huge index, so this single comparison rejects both
        // ends of the range.
        const auto index = static_cast<std::size_t>(type);
        return index < ms_TypeCount ? &m_Queues[index] : nullptr;
    }

    // The queues are written out one by one to give each its capacity, so a change of MaxCount
    // must be matched here.
    static std::array<QXRingQueue<std::unique_ptr<T>>, ms_TypeCount> MakeQueues() {
        return {
            QXRingQueue<std::unique_ptr<T>>(QueueCapacity), QXRingQueue<std::unique_ptr<T>>(QueueCapacity),
            QXRingQueue<std::unique_ptr<T>>(QueueCapacity), QXRingQueue<std::unique_ptr<T>>(QueueCapacity),
            QXRingQueue<std::unique_ptr<T>>(QueueCapacity), QXRingQueue<std::unique_ptr<T>>(QueueCapacity)};
    }

    std::array<QXRingQueue<std::unique_ptr<T>>, ms_TypeCount> m_Queues = MakeQueues();
};
