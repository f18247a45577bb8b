/*
 * Hands out lists from two growing vectors, each with its own cursor. The Next calls take the list
 * at the cursor and step on, the Get calls look a list up by index without clearing it, and
 * ResetCursors starts a new round over the same lists.
 */
#include "puzzle/block/QXIngameBlockListCache.h"

template <typename List> void QXIngameBlockListCache::AddLists(std::vector<List>& lists, int count) {
    for (int i = 0; i < count; ++i) {
        lists.emplace_back().reserve(ms_ListCapacity);
    }
}

template <typename List> List* QXIngameBlockListCache::ListAt(std::vector<List>& lists, int index) {
    if (index < 0) {
        return nullptr;
    }
    // One list more per call, as the cursors only ever step by one.
    if (index >= static_cast<int>(lists.size())) {
        // With 128 lists, index 128 makes one more and gets it, while index 130 also adds just one
        // and gets null.
        AddLists(lists, 1);
        if (index >= static_cast<int>(lists.size())) {
            return nullptr;
        }
    }
    return &lists[static_cast<std::size_t>(index)];
}

bool QXIngameBlockListCache::Initialize() {
    AddSnapshotLists(ms_InitialListCount);
    AddBlockLists(ms_InitialListCount);
    return true;
}

void QXIngameBlockListCache::Release() {
    m_SnapshotLists.clear();
    m_BlockLists.clear();
}

void QXIngameBlockListCache::AddSnapshotLists(int count) {
    AddLists(m_SnapshotLists, count);
}

void QXIngameBlockListCache::AddBlockLists(int count) {
    AddLists(m_BlockLists, count);
}

// The reference lasts until the outer vector grows or is cleared, since growth may move the lists.
QXIngameBlockListCache::SnapshotList& QXIngameBlockListCache::NextSnapshotList() {
    SnapshotList* list = ListAt(m_SnapshotLists, m_SnapshotCursor);
    list->clear();
    ++m_SnapshotCursor;
    return *list;
}

QXIngameBlockListCache::BlockList& QXIngameBlockListCache::NextBlockList() {
    BlockList* list = ListAt(m_BlockLists, m_BlockCursor);
    list->clear();
    ++m_BlockCursor;
    return *list;
}

QXIngameBlockListCache::SnapshotList* QXIngameBlockListCache::GetSnapshotList(int index) {
    return ListAt(m_SnapshotLists, index);
}

QXIngameBlockListCache::BlockList* QXIngameBlockListCache::GetBlockList(int index) {
    return ListAt(m_BlockLists, index);
}

// The lists keep their entries here; a list is emptied when a Next call hands it out again.
void QXIngameBlockListCache::ResetCursors() {
    m_SnapshotCursor = 0;
    m_BlockCursor = 0;
}
