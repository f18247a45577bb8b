#pragma once

#include "puzzle/board/QXBlockTypes.h"

#include <vector>

// The stack of owned decoration tiles of one kind.
class QXMyParkPieceCell {
public:
    bool Initialize(QXBlockKindType kind);
    void Release() {}
    void Clear() { m_TileIDList.clear(); }
    int GetCount() const { return static_cast<int>(m_TileIDList.size()); }
    void AddTile(int tileID) { m_TileIDList.push_back(tileID); }
    // Removes the first entry with that id.
    void RemoveTile(int tileID);
    // 0 out of range.
    int GetTileAt(int index) const;

    QXBlockKindType GetKindType() const { return m_KindType; }
    void SetKindType(QXBlockKindType kind) { m_KindType = kind; }
    const std::vector<int>& GetTileIDList() const { return m_TileIDList; }

private:
    std::vector<int> m_TileIDList;
    QXBlockKindType m_KindType = QXBlockKindType::None;
};
