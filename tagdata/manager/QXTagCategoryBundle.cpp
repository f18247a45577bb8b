/*
 * Stores category files as bytes and turns them into category objects when ParseAll runs.
 */
#include "tagdata/manager/QXTagCategoryBundle.h"

#include "tagdata/format/QXTagBinaryReader.h"

namespace QXTag {

void QXTagCategoryBundle::AddBytes(std::string name, std::string bytes) {
    m_Entries.emplace_back(std::move(name), std::move(bytes));
    m_IsEnd = false;
}

void QXTagCategoryBundle::Initialize(int, QXStringManager* strings, Callback callback) {
    m_Strings = strings;
    m_Callback = std::move(callback);
}

void QXTagCategoryBundle::ParseAll() {
    for (const auto& [name, bytes] : m_Entries) {
        // Each entry gets a reader of its own, so nothing a reader keeps passes from one file to
        // the next.
        QXTagBinaryReader reader;
        reader.SetStringManager(m_Strings);
        QXByteReader in(bytes, name);
        if (auto category = reader.ReadCategory(in)) {
            m_Categories.push_back(std::move(category));
        }
    }
    // The callback waits until every entry is read, so a throw from a damaged one means no name is
    // reported.
    if (m_Callback) {
        for (const auto& category : m_Categories) {
            m_Callback(category->Name);
        }
    }
    m_Callback = nullptr;
    m_IsEnd = true;
}

size_t QXTagCategoryBundle::TotalLength() const {
    size_t total = 0;
    for (const auto& entry : m_Entries) {
        total += entry.second.size();
    }
    return total;
}

} // namespace QXTag
