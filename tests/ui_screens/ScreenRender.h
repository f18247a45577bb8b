#pragma once

#include "engine/core/Screen.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "tests/support/HeadlessGl.h"
#include "toolkit/render/AtlasLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

// Sanitizer builds provide these; elsewhere they stay null.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

// A headless window of one screen shape with the engine's renderer. Every
// shape gets its own GL context, so atlases are dropped before it goes.
// Screenshots go to screenshots/<folder>/.
class ScreenRender {
public:
    ScreenRender(int width, int height, std::string folder = "ui_screens")
        : m_Width(width), m_Height(height), m_Folder(std::move(folder)) {
        // Mesa's driver keeps blocks of each display and of its compiled
        // shaders for good; what is allocated while a screen is open stays out
        // of the leak check of sanitizer builds. The other UI test programs
        // check the same game code without a display.
        if (__lsan_disable != nullptr) {
            __lsan_disable();
        }
        std::string error;
        EXPECT_TRUE(OpenHeadlessGl(width, height, m_Window, m_Renderer, error)) << error;
        eng::Screen::SetSize(width, height);
    }
    ~ScreenRender() {
        tk::AtlasLibrary::Get().Clear();
        m_Renderer.reset();
        m_Window.reset();
        if (__lsan_enable != nullptr) {
            __lsan_enable();
        }
    }
    ScreenRender(const ScreenRender&) = delete;
    ScreenRender& operator=(const ScreenRender&) = delete;

    bool Ready() const { return m_Renderer != nullptr; }

    // Draws the current frame and keeps it as screenshots/<folder>/<name>.png
    // under the test's working folder (the build folder).
    eng::Image Shoot(const std::string& name) {
        // At the render resolution, which a device short of graphics memory lowers.
        m_Renderer->Render(eng::Screen::Width(), eng::Screen::Height(), m_Width, m_Height, 0.0f);
        eng::Image image = eng::Image::ReadFramebuffer();
        const std::filesystem::path dir = std::filesystem::path("screenshots") / m_Folder;
        std::filesystem::create_directories(dir);
        std::string error;
        std::string file = name;
        file += ".png";
        EXPECT_TRUE(image.SavePng(dir / file, error)) << error;
        return image;
    }

private:
    int m_Width;
    int m_Height;
    std::string m_Folder;
    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
};
