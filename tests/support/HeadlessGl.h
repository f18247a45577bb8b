#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"

#include <memory>
#include <string>

// A hidden window of the given size with the game's renderer on its GL context, for tests that
// draw. False, with what failed in `error`, when either cannot be made.
inline bool OpenHeadlessGl(int width, int height, std::unique_ptr<eng::Window>& window,
                           std::unique_ptr<eng::Renderer>& renderer, std::string& error) {
    eng::WindowOptions options;
    options.m_Width = width;
    options.m_Height = height;
    options.m_Headless = true;
    window = eng::Window::Create(options, error);
    if (!window) {
        return false;
    }
    renderer = eng::Renderer::Create(VORLA_SOURCE_DIR "/assets/Shaders", error);
    return renderer != nullptr;
}
