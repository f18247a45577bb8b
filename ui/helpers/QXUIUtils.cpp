/*
 * Maps indexes and enum values to sprite names, fades, looks and colours for the tile views. The
 * name getters share one bounds-checked lookup, At, over constant tables, so the order of a
 * table's entries is part of its meaning. Nothing is stored between calls, and the returned views
 * point to string literals, which live as long as the program.
 */
#include "ui/helpers/QXUIUtils.h"

#include "app/single/SGT.h"
#include "engine/util/Random.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/random/QXRandom.h"

#include <array>

namespace {

// The empty name at 4 separates the walkers from the swimmers and keeps the swimmers at 5 to 8;
// removing it would shift them.
constexpr std::array<std::string_view, 9> kWalkerNames{
    "Human_Move_NB_0", "Human_Move_NG_0", "Human_Move_BB_0", "Human_Move_BG_0", "",
    "Human_Swim_NB_0", "Human_Swim_NG_0", "Human_Swim_BB_0", "Human_Swim_BG_0",
};

constexpr std::array<std::string_view, 10> kBalloonNames{
    "Cocktail", "Exciting", "Good", "Heart", "Melong", "Parasol", "Smile", "Sun", "Surprise", "Watermelon",
};

// Entry 0 belongs to T_001, so the order must follow that of the block kinds.
constexpr std::array<std::string_view, 24> kBlockNames{
    "Block_001", "Block_002", "Block_003", "Block_004", "Block_005", "Block_006", "Block_007", "Block_008",
    "Block_009", "Block_010", "Block_011", "Block_012", "Block_013", "Block_014", "Block_015", "Block_016",
    "Block_017", "Block_018", "Block_019", "Block_020", "Block_021", "Block_022", "Block_023", "Block_024",
};

// Indexed by the corner mask; 0 and 15 take no decoration.
constexpr std::array<std::string_view, 15> kCellDecoNames{
    "",
    "CellDeco_LT",
    "CellDeco_RT",
    "CellDeco_LTRT",
    "CellDeco_LB",
    "CellDeco_LTLB",
    "CellDeco_RTLB",
    "CellDeco_RTLTLB",
    "CellDeco_RB",
    "CellDeco_LTRB",
    "CellDeco_RTRB",
    "CellDeco_LTRTRB",
    "CellDeco_LBRB",
    "CellDeco_LTLBRB",
    "CellDeco_RTRBLB",
};

// A negative index or one past the end gives an empty name instead of reading outside the table.
// The sign is tested first, since a negative number cast to an unsigned type would become a huge
// one.
template <std::size_t N> std::string_view At(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : "";
}

} // namespace

std::string_view QXUIUtils::GetWalkerSpriteName(int index) {
    return At(kWalkerNames, index);
}

std::string_view QXUIUtils::GetRandomWalkerSpriteName(QXTilePathPropType type) {
    switch (type) {
    case QXTilePathPropType::Road:
        // The upper bound is meant to be left out of the draw: 4 is the empty entry, and 9 in the
        // water case is past the table.
        return GetWalkerSpriteName(eng::Random::Range(0, 4));
    case QXTilePathPropType::Water:
        return GetWalkerSpriteName(eng::Random::Range(5, 9));
    default:
        return GetWalkerSpriteName(0);
    }
}

std::string_view QXUIUtils::GetBalloonSpriteName(int index) {
    return At(kBalloonNames, index);
}

std::string_view QXUIUtils::GetBlockSpriteName(QXBlockKindType kind) {
    // Subtracting T_001 makes the index start at 0; kinds below it turn negative and come back as
    // an empty name.
    return At(kBlockNames, static_cast<int>(kind) - static_cast<int>(QXBlockKindType::T_001));
}

QXBlockDirType QXUIUtils::RotateDirCW(QXBlockDirType dir, int turns) {
    constexpr int count = static_cast<int>(QXBlockDirType::MaxCount);
    // A clockwise turn counts the direction down, so any number of turns is a
    // step back modulo the four sides; a direction out of range is taken as it wraps.
    const int steps = ((turns % count) + count) % count;
    // With four sides, one turn from 0 gives (0 - 1) % 4 + 4 = 3. A turn of -1 becomes 3 steps,
    // taking 0 to 1. Adding the count is needed because % keeps the sign of a negative left
    // operand in C++.
    const int value = ((static_cast<int>(dir) - steps) % count + count) % count;
    return static_cast<QXBlockDirType>(value);
}

QXUIFadeType QXUIUtils::GetFadeType(QXFieldContentsType type) {
    return type == QXFieldContentsType::LevelSelect ? QXUIFadeType::LevelSelect : QXUIFadeType::Home;
}

QXUIBlockObjectType QXUIUtils::ToUIBlockObjectType(QXBlockKindType kind) {
    const int value = static_cast<int>(kind);
    if (kind == QXBlockKindType::None || kind == QXBlockKindType::Unusable) {
        return QXUIBlockObjectType::None;
    }
    if (value >= static_cast<int>(QXBlockKindType::T_001) &&
        value <= static_cast<int>(QXBlockKindType::T_024)) {
        // Relies on the looks being numbered in the same order as the kinds, each one lower than
        // its kind.
        return static_cast<QXUIBlockObjectType>(value - 1);
    }
    return QXUIBlockObjectType::BlockStart;
}

// The mask adds 1 for LT, 2 for RT, 4 for LB and 8 for RB, so 3 gives "CellDeco_LTRT". A mask of
// 15 falls just past the 15 entries and comes back empty.
std::string_view QXUIUtils::GetCellDecoSpriteName(QXUIObjectNotExistType type) {
    return At(kCellDecoNames, static_cast<int>(type));
}

glm::vec4 QXUIUtils::GetFindMatchCellColor(int index) {
    if (const QXGamePropertyData* properties = Module::SGT<QXGamePropertyData>::Instance();
        properties != nullptr && index >= 0 &&
        static_cast<std::size_t>(index) < properties->m_CellBGColorForFindMatchBlockList.size()) {
        return properties->m_CellBGColorForFindMatchBlockList[static_cast<std::size_t>(index)];
    }
    // A fresh generator seeded from the index repeats the same colour for the same index, with no
    // stored state. The order of the three draws decides which channel gets which number.
    QXRandom random;
    random.SetSeed(index + 1);
    const float r = random.RangeFloat(1.0f);
    const float g = random.RangeFloat(1.0f);
    const float b = random.RangeFloat(1.0f);
    return {r, g, b, 1.0f};
}
