/*
 * Holds shared view constants in one place, fixed when the program is compiled.
 */
#pragma once

// Constants the in-game views share.
struct QXUIDefines {
    static constexpr int mc_CellExUpdateRange = 3;
    static constexpr float mc_WeaponIconScale = 0.8f;
    static constexpr int mc_FrogDepthMulFactor = 3;
    static constexpr const char* mc_ClearStageName = "???";
};
