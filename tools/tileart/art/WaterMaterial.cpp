/*
 * Builds a kind's water material as indented JSON, differing between kinds only in the mask path.
 * The ordered JSON type keeps keys as written here, so the output stays stable.
 */
#include "tools/tileart/art/WaterMaterial.h"

#include <nlohmann/json.hpp>

namespace tileart {

std::string WaterMaterial::Write(const std::string& picture) {
    using Json = nlohmann::ordered_json;
    // Braced lists made up of pairs that start with a string become objects; number lists such as
    // the colour become arrays.
    const Json material = {
        {"shader", "Vorlamere/Water"},
        {"floats",
         {{"_TextureVisibility", 0.45},
          {"_TextureVisibility2", 0.3},
          {"_Factor", 0.35},
          {"_WaterAlpha", 1.0},
          {"_MoveValue", 0.0},
          {"_MoveValue2", 0.0}}},
        {"colors", {{"_WaterColor", {0.16470589, 0.7764706, 0.99215686, 1}}}},
        {"vectors", {{"_MoveDirection", {0.25, 0.125, 0, 0}}, {"_MoveDirection2", {-0.1, 0.2, 0, 0}}}},
        {"textures",
         {{"_MainTex", {{"texture", Wave}, {"wrap", "repeat"}}},
          {"_SubTex", {{"texture", Wave}, {"scale", {2, 2}}, {"wrap", "repeat"}}},
          {"_MaskTex", {{"texture", std::string(MaskFolder) + "/" + picture}}}}}};
    return material.dump(2) + "\n";
}

} // namespace tileart
