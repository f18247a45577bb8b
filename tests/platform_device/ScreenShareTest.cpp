/*
 * Captures a small headless screen through the share component and reads the written PNG back
 * pixel by pixel. SetUp opens the GL window first and then builds the camera, picture and share
 * component. A test that wants a capture hands the camera to the component and points the cache
 * folder into its own temporary directory. The failure tests leave out the camera or block the
 * folder, and expect false.
 */
#include "platform/device/QXScreenShareComponent.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tests/support/HeadlessGl.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDataDir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <sys/stat.h>

namespace {

constexpr int kSize = 64;

// RGB of the picture's pixel at (x, y) from its top-left corner.
uint32_t PixelOf(const std::filesystem::path& file, int x, int y) {
    // Pixels come back as 0xBBGGRR. A file that fails to load gives a value with its top byte set,
    // which no 24-bit colour can equal.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return 0xdeadbeef;
    }
    // ABGR8888 names a packed value, so on a little-endian machine the bytes lie in memory as R,
    // G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y;
    const uint32_t rgb = row[x * 4] | (row[x * 4 + 1] << 8) | (row[x * 4 + 2] << 16);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return rgb;
}

// A 64 x 64 screen and a camera over a picture of four coloured quarters:
// red top-left, green top-right, blue bottom-left, white bottom-right.
class ScreenShareTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        std::string error;
        ASSERT_TRUE(OpenHeadlessGl(kSize, kSize, m_Window, m_Renderer, error)) << error;
        m_OldAssets = eng::Paths::AssetsDir();
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/tests/engine_gfx/data");
        eng::Screen::SetSize(kSize, kSize);
        m_Camera = eng::Object::Create("Camera")->AddComponent<eng::Camera>();
        m_Camera->SetBackgroundColor({0, 0, 0, 1});
        m_Sprite = eng::Object::Create("Picture")->AddComponent<eng::SpriteRenderer>();
        m_Sprite->SetTexturePath("Texture/Quadrants");
        m_Sprite->SetSize({32, 32});
        m_Share = eng::Object::Create("Share")->AddComponent<QXScreenShareComponent>();
        m_Share->SaveOrthoSize = 16.0f; // the 32 units of the picture fill the 64 pixels
        // Differs from the save size, so a test can tell that the capture put it back.
        m_Share->OriginOrthoSize = 40.0f;
    }
    void TearDown() override {
        // Objects go before the renderer and the renderer before its window, the reverse of SetUp.
        eng::World::Get().Reset();
        eng::Screen::Reset();
        m_Renderer.reset();
        m_Window.reset();
        eng::Paths::SetAssetsDir(m_OldAssets);
        TempDataDirTest::TearDown();
    }

    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
    std::filesystem::path m_OldAssets;
    eng::Camera* m_Camera = nullptr;
    eng::SpriteRenderer* m_Sprite = nullptr;
    QXScreenShareComponent* m_Share = nullptr;
};

TEST_F(ScreenShareTest, TheCameraIsWrittenUprightIntoAPrivateCacheFolderAndOverwritten) {
    // Set before the path is asked for, because the folder is looked up in the environment.
    const ScopedEnv cacheHome("XDG_CACHE_HOME", (m_Dir / "cache").c_str());
    const std::filesystem::path file = m_Dir / "cache" / "vorlamere" / "shared img.png";
    ASSERT_EQ(QXScreenShareComponent::SharedPicturePath(), file);
    m_Share->m_ScreenCamera = eng::Ref<eng::Camera>(m_Camera);

    ASSERT_TRUE(m_Share->ShareScreen());
    // The samples lie 8 pixels in from the corners, well inside quarters of 32 x 32 pixels.
    EXPECT_EQ(PixelOf(file, 8, 8), 0x0000ffu) << "red at the top-left";
    EXPECT_EQ(PixelOf(file, 56, 8), 0x00ff00u);
    EXPECT_EQ(PixelOf(file, 8, 56), 0xff0000u);
    EXPECT_EQ(PixelOf(file, 56, 56), 0xffffffu);
    EXPECT_FLOAT_EQ(m_Camera->OrthographicSize(), 40.0f) << "the size put back after the capture";
    struct stat folder {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &folder), 0);
    // The mask drops the file type bits, leaving owner-only access to compare.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    // The second capture of a changed view replaces the first picture.
    m_Sprite->GetObject().SetActive(false);
    ASSERT_TRUE(m_Share->ShareScreen());
    // Black is the camera's background, seen once the picture is hidden.
    EXPECT_EQ(PixelOf(file, 8, 8), 0x000000u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary left beside it";
}

TEST_F(ScreenShareTest, WithoutACameraNothingIsWritten) {
    const ScopedEnv cacheHome("XDG_CACHE_HOME", (m_Dir / "cache").c_str());
    EXPECT_FALSE(m_Share->ShareScreen());
    // Not even the folder is made when there is no camera.
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "cache"));
}

TEST_F(ScreenShareTest, APictureThatCannotBeWrittenIsAFailure) {
    // A file where the cache folder should be.
    ASSERT_TRUE(eng::Files::WriteAtomic(m_Dir / "cache", "not a folder"));
    const ScopedEnv cacheHome("XDG_CACHE_HOME", (m_Dir / "cache").c_str());
    m_Share->m_ScreenCamera = eng::Ref<eng::Camera>(m_Camera);
    EXPECT_FALSE(m_Share->ShareScreen());
    EXPECT_FALSE(m_Log.empty()) << "the reason is logged";
}

} // namespace
