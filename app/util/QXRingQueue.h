#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A first-in first-out queue on one growing ring buffer. Pools use it because a
// deque frees and allocates blocks as items pass through; this queue allocates
// only when it holds more items than ever before.
template <typename T> class QXRingQueue {
public:
    explicit QXRingQueue(std::size_t capacity = 16) : m_Items(capacity > 0 ? capacity : 1) {}

    void Push(T item) {
        if (m_Count == m_Items.size()) {
            Grow();
        }
        m_Items[(m_Head + m_Count) % m_Items.size()] = std::move(item);
        ++m_Count;
    }

    // Caller checks Empty first.
    T Pop() {
        T item = std::move(m_Items[m_Head]);
        m_Items[m_Head] = T{};
        m_Head = (m_Head + 1) % m_Items.size();
        --m_Count;
        return item;
    }

    void Clear() {
        while (m_Count > 0) {
            Pop();
        }
        m_Head = 0;
    }

    bool Empty() const { return m_Count == 0; }
    std::size_t Count() const { return m_Count; }
    std::size_t Capacity() const { return m_Items.size(); }

private:
    void Grow() {
        std::vector<T> larger(m_Items.size() * 2);
        for (std::size_t i = 0; i < m_Count; ++i) {
            larger[i] = std::move(m_Items[(m_Head + i) % m_Items.size()]);
        }
        m_Items = std::move(larger);
        m_Head = 0;
    }

    std::vector<T> m_Items;
    std::size_t m_Head = 0;
    std::size_t m_Count = 0;
};
