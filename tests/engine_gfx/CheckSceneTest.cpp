/*
 * Runs the application headless for two frames on a small scene, then reads the saved screenshot
 * back and compares chosen pixels with the colours expected there. The setup callback loads the
 * scene and notes whether its sound was the latest one started, and App::Run has to return 0
 * before the picture is looked at. Pixel coordinates count from the top-left of a 720 x 1280
 * image.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/io/Paths.h"
#include "engine/platform/App.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Owns its surface, so an assertion that leaves the test early still frees it; SDL_FreeSurface
// accepts null.
struct Picture {
    SDL_Surface* m_Surface = nullptr;
    ~Picture() { SDL_FreeSurface(m_Surface); }
    // Red, green and blue at (x, y) from the top-left.
    std::array<int, 3> At(int x, int y) const {
        // Rows are stepped by pitch, which may exceed width x 4. The 4-byte step and red-first
        // order hold for ABGR8888 on a little-endian machine, so a surface is converted to that
        // format first.
        const auto* p = static_cast<const uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};

void ExpectNear(const std::array<int, 3>& got, const std::array<int, 3>& want, const char* what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(got[i], want[i], 3) << what << ", channel " << i;
    }
}

// The whole program path: options, window, renderer, audio, the check scene
// scene file, two frames and the screenshot of the last one.
TEST(CheckScene, ScreenshotShowsEachPieceWhereTheScenePutsIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("vorla-check-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    eng::App::Settings settings;
    settings.m_Options.m_Headless = true;
    settings.m_Options.m_Frames = 2;
    settings.m_Options.m_ScreenshotDir = dir.string();
    settings.m_ShaderDir = VORLA_SOURCE_DIR "/assets/Shaders";
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data");
    // The history is shared by the whole process; without this an earlier test's sound could pass
    // for this one's.
    eng::AudioSystem::Get().ClearHistory();
    bool chimed = false;
    const int code = eng::App::Run(settings, [&](eng::App&, std::string& error) {
        error = "the check scene does not open";
        const bool built = eng::Scenes::Load("CheckScene");
        chimed = !eng::AudioSystem::Get().History().empty() &&
                 eng::AudioSystem::Get().History().back().m_Clip == "Chime";
        return built;
    });
    // Put back before the first assertion, which on failure would leave the test directory set for
    // later tests.
    eng::Paths::SetAssetsDir({});
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(chimed) << "the scene's sound starts when it opens";

    Picture shot;
    SDL_Surface* loaded = IMG_Load((dir / "frame-000002.png").string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    shot.m_Surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot.m_Surface->w, 720);
    ASSERT_EQ(shot.m_Surface->h, 1280);

    ExpectNear(shot.At(3, 3), {26, 26, 51}, "camera background at the edge");
    ExpectNear(shot.At(40, 40), {51, 51, 77}, "panel sprite");
    ExpectNear(shot.At(90, 70), {255, 0, 0}, "PNG top-left texel");
    ExpectNear(shot.At(270, 70), {0, 255, 0}, "PNG top-right texel");
    ExpectNear(shot.At(90, 250), {0, 0, 255}, "PNG bottom-left texel");
    ExpectNear(shot.At(510, 160), {255, 204, 0}, "SVG diamond");
    ExpectNear(shot.At(420, 70), {51, 51, 77}, "SVG transparency shows the panel");
    // Red's luminance is 0.299 x 255 = 76.
    ExpectNear(shot.At(90, 310), {76, 76, 76}, "gray-scale material turns red to its luminance");
    ExpectNear(shot.At(270, 490), {255, 255, 255}, "gray-scale keeps white");
    const auto water = shot.At(510, 400);
    EXPECT_GT(water[2], 200);
    EXPECT_LT(water[0], 150);
    EXPECT_LT(shot.At(420, 310)[2], 200) << "no water outside the round mask";

    // Every label row (36 pixels apart, from y = 550) carries white ink.
    for (int row = 0; row < 17; ++row) {
        // Bands of 17 lines: the first covers 542 to 558, the next 578 to 594, so no ink counts
        // for two rows.
        const int y = 550 + row * 36;
        int ink = 0;
        for (int dy = -8; dy <= 8; ++dy) {
            for (int x = 200; x < 520; ++x) {
                const auto c = shot.At(x, y + dy);
                // The darkest channel decides, so the panel's (51, 51, 77) and strong colours do
                // not count as white.
                ink += std::min({c[0], c[1], c[2]}) > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 30) << "label " << row;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
