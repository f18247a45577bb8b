#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QXTag {

// A map member of a record: keys to owned records, enumerated in insertion order.
template <typename K, typename V> class QXTagMap {
public:
    using Entry = std::pair<K, std::unique_ptr<V>>;

    // False when the key is already present; the value then stays with the
    // caller. Taken by reference, also for records of a derived class (a
    // converting parameter would move the record before its key is read), so
    // that Add(record->UID, std::move(record)) is safe.
    template <typename U>
        requires std::is_convertible_v<U*, V*>
    bool Add(K key, std::unique_ptr<U>&& value) {
        if (!m_Index.emplace(key, m_Entries.size()).second) {
            return false;
        }
        m_Entries.emplace_back(key, std::unique_ptr<V>(std::move(value)));
        return true;
    }

    V* Find(K key) const {
        const auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : m_Entries[it->second].second.get();
    }

    // The value of the key, taken out of the map; null when the key is absent.
    std::unique_ptr<V> Remove(K key) {
        const auto it = m_Index.find(key);
        if (it == m_Index.end()) {
            return nullptr;
        }
        const size_t at = it->second;
        std::unique_ptr<V> value = std::move(m_Entries[at].second);
        m_Index.erase(it);
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, index] : m_Index) {
            if (index > at) {
                --index;
            }
        }
        return value;
    }

    void Clear() {
        m_Entries.clear();
        m_Index.clear();
    }
    void Reserve(size_t count) {
        m_Entries.reserve(count);
        m_Index.reserve(count);
    }
    size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    const Entry& At(size_t index) const { return m_Entries[index]; }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<K, size_t> m_Index;
};

} // namespace QXTag
