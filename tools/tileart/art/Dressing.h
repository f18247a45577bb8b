#pragma once

#include <string>

namespace tileart {

// The colours shared by both dressings, so that tiles of either meet without a seam.
struct Palette {
    static constexpr const char* Meadow = "#86c96a";
    static constexpr const char* MeadowTuft = "#9bd67d";
    static constexpr const char* Road = "#ecd9a8";
    static constexpr const char* RoadEdge = "#c9a86f";
    static constexpr const char* Water = "#2ac6fd";
    static constexpr const char* WaterBank = "#1f9ad0";
    static constexpr const char* Bridge = "#b9824f";
    static constexpr const char* BridgeRail = "#8a5b34";
    static constexpr const char* Town = "#eadfc6";
    static constexpr const char* Wall = "#a59a8d";
    static constexpr const char* WallTop = "#c3b9ab";
    static constexpr const char* HouseWall = "#f6f0e2";
};

// What sets one dressing of the tiles apart: the roofs of its towns and what
// grows on its meadows.
struct Dressing {
    // "" for the normal dressing, "_B" for the other one.
    std::string m_Suffix;
    std::string m_RoofLight;
    std::string m_RoofDark;
    std::string m_Crown;
    std::string m_CrownLight;
    std::string m_Flower;
    bool m_Blossom = false;

    static const Dressing& Normal();
    static const Dressing& Other();
};

} // namespace tileart
