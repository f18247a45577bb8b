#pragma once

#include <vector>

class QX3MBlock;
class QX3MBlockExtInfo;

// Reusable scratch lists of tiles and of tile snapshots, handed out round by
// round so that a move needs no fresh list. Lists only observe their entries.
class QXIngameBlockListCache {
public:
    using SnapshotList = std::vector<QX3MBlockExtInfo*>;
    using BlockList = std::vector<QX3MBlock*>;

    static constexpr int ms_InitialListCount = 128;
    static constexpr int ms_ListCapacity = 128;

    bool Initialize();
    void Release();
    void AddSnapshotLists(int count);
    void AddBlockLists(int count);

    // The list at the cursor, emptied; the cursor moves on. Past the end one
    // more list is made.
    SnapshotList& NextSnapshotList();
    BlockList& NextBlockList();
    // Null for a negative index; past the end one more list is made.
    SnapshotList* GetSnapshotList(int index);
    BlockList* GetBlockList(int index);
    void ResetCursors();

    int SnapshotListCount() const { return static_cast<int>(m_SnapshotLists.size()); }
    int BlockListCount() const { return static_cast<int>(m_BlockLists.size()); }

private:
    template <typename List> static void AddLists(std::vector<List>& lists, int count);
    template <typename List> static List* ListAt(std::vector<List>& lists, int index);

    int m_SnapshotCursor = 0;
    int m_BlockCursor = 0;
    std::vector<SnapshotList> m_SnapshotLists;
    std::vector<BlockList> m_BlockLists;
};
