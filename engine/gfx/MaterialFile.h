#pragma once

#include "engine/gfx/Material.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class ShaderLibrary;
class Texture;

// The material file format:
//   { "shader": "Unlit/Transparent ColoredEx", "renderQueue": 3000,
//     "floats": { "_Intensity": 1 }, "colors": { "_Color": [1, 1, 1, 1] },
//     "vectors": { "_MoveDirection": [1, 0, 0, 0] },
//     "textures": { "_MainTex": { "texture": "Texture/Wave", "offset": [0, 0],
//                                 "scale": [1, 1], "wrap": "repeat" } } }
class MaterialFile {
public:
    using TextureLookup = std::function<std::shared_ptr<Texture>(std::string_view path)>;

    // On failure `error` names the file and the entry that is wrong.
    static std::unique_ptr<Material> Parse(std::string_view json, std::string_view fileName, std::string name,
                                           ShaderLibrary& shaders, const TextureLookup& textures,
                                           std::string& error);
};

} // namespace eng
