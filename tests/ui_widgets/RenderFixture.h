#pragma once

#include "tests/toolkit/UITest.h"

#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Paths.h"
#include "engine/platform/Window.h"
#include "tests/support/HeadlessGl.h"
#include "toolkit/render/AtlasLibrary.h"

#include <filesystem>
#include <memory>
#include <string>

// The UI drawn headless on a 360 x 640 window over the 720 x 1280 content
// units around the origin (2 units a pixel), with the game's shaders and
// materials and this folder's atlases.
class RenderFixture : public UITest {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override {
        UITest::SetUp();
        std::string error;
        ASSERT_TRUE(OpenHeadlessGl(kWidth, kHeight, m_Window, m_Renderer, error)) << error;
        eng::Screen::SetSize(kWidth, kHeight);
        m_SavedAssets = eng::Paths::AssetsDir();
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        QXResources::Initialize();
        m_SavedAtlasRoot = tk::AtlasLibrary::Get().Root();
        tk::AtlasLibrary::Get().SetRoot(VORLA_TEST_DIR "/data");
    }
    void TearDown() override {
        UITest::TearDown();
        // Cached materials and atlas pictures go while the GL context still exists.
        QXResourceCache::Clear();
        tk::AtlasLibrary::Get().Clear();
        tk::AtlasLibrary::Get().SetRoot(m_SavedAtlasRoot);
        eng::Paths::SetAssetsDir(m_SavedAssets);
        m_Renderer.reset();
        m_Window.reset();
    }

    // Draws a frame and keeps it as screenshots/ui_widgets/<shot>.png.
    eng::Image Draw(const char* shot) {
        Frames();
        m_Renderer->Render(kWidth, kHeight, 0.0f);
        eng::Image image = eng::Image::ReadFramebuffer();
        const std::filesystem::path dir = std::filesystem::path("screenshots") / "ui_widgets";
        std::filesystem::create_directories(dir);
        std::string name = shot;
        name += ".png";
        std::string error;
        EXPECT_TRUE(image.SavePng(dir / name, error)) << error;
        return image;
    }
    // The pixel over world point (x, y).
    static glm::ivec3 At(const eng::Image& image, float x, float y) {
        const int px = int(x / 2.0f + kWidth / 2.0f);
        const int py = kHeight - 1 - int(y / 2.0f + kHeight / 2.0f);
        return {image.Channel(px, py, 0), image.Channel(px, py, 1), image.Channel(px, py, 2)};
    }

    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
    std::filesystem::path m_SavedAssets;
    std::filesystem::path m_SavedAtlasRoot;
};
