#include "tools/stagegen/kinds/KindTable.h"

#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "tools/stagegen/kinds/PathMaskPainter.h"

#include <stdexcept>

namespace stagegen {

namespace {

constexpr QXBlockTileType N = QXBlockTileType::None;
constexpr QXBlockTileType G = QXBlockTileType::Grass;
constexpr QXBlockTileType R = QXBlockTileType::Road;
constexpr QXBlockTileType C = QXBlockTileType::Castle;
using K = QXBlockKindType;

// The whole set: roads first, then castles, then the pond tiles, in the order the
// stages teach them. None edges belong to the pond tiles, where the bank is lower
// than a meadow; they fit any meadow edge.
const std::vector<KindDesign> kDesigns = {
    //  kind     L  R  T  B  joined  pond
    {K::T_001, G, G, G, G, false, {}},                    // meadow
    {K::T_002, R, R, G, G, false, {}},                    // straight road
    {K::T_003, R, G, G, R, false, {}},                    // road bend
    {K::T_004, R, R, G, R, false, {}},                    // road junction
    {K::T_005, R, R, R, R, false, {}},                    // crossroads
    {K::T_006, R, G, G, G, false, {}},                    // road ending in a village square
    {K::T_007, G, G, C, G, false, {}},                    // castle wall
    {K::T_008, C, G, C, G, true, {}},                     // castle corner
    {K::T_009, C, C, G, G, true, {}},                     // castle spanning the tile
    {K::T_010, C, C, C, G, true, {}},                     // castle on three sides
    {K::T_011, C, C, C, C, true, {}},                     // castle keep
    {K::T_012, G, G, C, R, false, {}},                    // castle gate
    {K::T_013, R, R, C, G, false, {}},                    // road along a castle wall
    {K::T_014, C, R, C, R, true, {}},                     // castle corner with a road bend
    {K::T_015, R, G, C, R, false, {}},                    // castle wall with a road bend
    {K::T_016, G, R, C, R, false, {}},                    // the same, mirrored
    {K::T_017, R, R, C, R, false, {}},                    // castle wall with a junction
    {K::T_018, C, C, C, R, true, {}},                     // castle with its gate road
    {K::T_019, G, G, C, C, false, {}},                    // two castles back to back
    {K::T_020, N, N, N, N, false, {24.5f, 24.5f, 11.0f}}, // pond
    {K::T_021, R, R, N, N, false, {24.5f, 39.0f, 7.0f}},  // road by a pond
    {K::T_022, N, R, N, R, false, {13.0f, 13.0f, 8.0f}},  // road bend round a pond
    {K::T_023, C, N, C, N, true, {36.0f, 36.0f, 8.0f}},   // castle corner by a pond
    {K::T_024, R, N, N, N, false, {24.5f, 24.5f, 9.0f}},  // road down to a pond
};

} // namespace

const std::vector<KindDesign>& KindTable::Designs() {
    return kDesigns;
}

const KindDesign& KindTable::Design(QXBlockKindType kind) {
    for (const KindDesign& design : kDesigns) {
        if (design.Kind == kind) {
            return design;
        }
    }
    throw std::out_of_range("no design for the tile kind");
}

EdgeSet KindTable::StoredEdges(const KindDesign& design) {
    return {design.L, design.B, design.R, design.T};
}

QXBlockTileType KindTable::ShownEdge(const KindDesign& design, int side, int rotation) {
    return StoredEdges(design)[static_cast<size_t>((side + rotation) % 4)];
}

std::vector<std::unique_ptr<QXBlockKindInfo>> KindTable::BuildKindInfos() {
    std::vector<std::unique_ptr<QXBlockKindInfo>> infos;
    for (const KindDesign& design : kDesigns) {
        auto info = std::make_unique<QXBlockKindInfo>();
        info->BlockKindType = design.Kind;
        info->BlockTileType_L = design.L;
        info->BlockTileType_R = design.R;
        info->BlockTileType_T = design.T;
        info->BlockTileType_B = design.B;
        info->PathInfoList = PathMaskPainter::Paint(design);
        infos.push_back(std::move(info));
    }
    return infos;
}

} // namespace stagegen
