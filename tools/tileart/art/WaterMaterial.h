#pragma once

#include <string>

namespace tileart {

// The water look of one kind: the moving waves of every kind, shown through
// that kind's water mask. The movers and the tunables set the rest at run time.
class WaterMaterial {
public:
    static constexpr const char* Folder = "Material/Ingame/Water";
    static constexpr const char* MaskFolder = "Texture/Ingame/WaterMask";
    static constexpr const char* Wave = "Texture/Ingame/Water/Wave";

    // `picture` is the kind's picture name, "Block_0NN".
    static std::string Write(const std::string& picture);
};

} // namespace tileart
