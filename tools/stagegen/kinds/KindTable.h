#pragma once

#include "puzzle/board/QXBlockTypes.h"

#include <array>
#include <memory>
#include <vector>

class QXBlockKindInfo;

namespace stagegen {

// Where a tile kind's pond lies, in mask points (column, row); none when radius 0.
struct Pond {
    float X = 24.5f;
    float Y = 24.5f;
    float Radius = 0.0f;
};

// One tile kind as a picture: its edges at CW_0 and what its path mask shows.
struct KindDesign {
    QXBlockKindType Kind;
    QXBlockTileType L;
    QXBlockTileType R;
    QXBlockTileType T;
    QXBlockTileType B;
    // The castle sides form one walled town rather than separate wall pieces.
    bool JoinedCastle;
    Pond Water;
};

// Edges in the order of QXBlockDirType (Left, Bottom, Right, Top), as a tile stores them.
using EdgeSet = std::array<QXBlockTileType, 4>;

class KindTable {
public:
    static const std::vector<KindDesign>& Designs();
    static const KindDesign& Design(QXBlockKindType kind);
    static EdgeSet StoredEdges(const KindDesign& design);
    // The edge a tile of the kind shows on a side after turning clockwise `rotation` times.
    static QXBlockTileType ShownEdge(const KindDesign& design, int side, int rotation);
    static std::vector<std::unique_ptr<QXBlockKindInfo>> BuildKindInfos();
};

} // namespace stagegen
