#pragma once

namespace eng {

// Teaches eng::Resources to load textures (".png", ".svg") and materials
// (".json") by path. They need the renderer's GL context and shaders, so
// loads made while no renderer exists fail with a clear error.
class GfxLoaders {
public:
    static void Register();
};

} // namespace eng
