/*
 * Draws quads and meshes through the batch and checks pixels and draw-call counts. Begin clears
 * the window and opens the batch, Quad queues shapes, and End finishes the sorted drawing, so
 * pixels and DrawCalls are looked at after End. Materials, masks and textures are passed as plain
 * pointers and have to stay alive until then. Coordinates count from the bottom-left, except where
 * a picture's raw bytes are read.
 */
#include "GfxFixture.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Texture.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <unistd.h>

namespace {

using SpriteBatchTest = GfxFixture;

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};

TEST_F(SpriteBatchTest, SortKeyDecidesWhatIsOnTop) {
    struct Case {
        const char* what;
        eng::SortKey first;
        eng::SortKey second;
        bool redOnTop; // red is submitted first
    };
    // Order is compared first, then depth, then submission: {2, -50} beats {1, 99}, and with equal
    // keys the blue quad, submitted second, covers the red.
    const Case cases[] = {
        {"higher sorting order wins over depth", {2, -50}, {1, 99}, true},
        {"same order, higher depth on top", {0, 5}, {0, 4}, true},
        {"same order, lower depth below", {0, 4}, {0, 5}, false},
        {"equal keys keep submission order", {3, 3}, {3, 3}, false},
        {"negative orders sort below zero", {0, 0}, {-1, 100}, true},
    };
    for (const auto& c : cases) {
        Begin();
        // The quads share the square from 24 to 40, where (32, 32) lies; (12, 12) is in the red
        // one alone and (50, 50) in the blue one alone.
        Quad(8, 8, 40, 40, kRed, c.first);
        Quad(24, 24, 56, 56, kBlue, c.second);
        m_Batch->End();
        const auto image = Read();
        EXPECT_EQ(Red(image, 32, 32), c.redOnTop ? 255 : 0) << c.what;
        EXPECT_EQ(Blue(image, 32, 32), c.redOnTop ? 0 : 255) << c.what;
        // The parts that do not overlap show their own colour either way.
        EXPECT_EQ(Red(image, 12, 12), 255) << c.what;
        EXPECT_EQ(Blue(image, 50, 50), 255) << c.what;
    }
}

TEST_F(SpriteBatchTest, RunsThatShareStateBecomeOneDrawCall) {
    eng::Material other(m_Shaders->Get(eng::ShaderLibrary::kSpriteShader), "Other");
    Begin();
    for (int i = 0; i < 10; ++i) {
        // The depths differ, but material, texture and clip do not, so the sorted quads can go out
        // together.
        Quad(float(i), 0, float(i) + 1, 1, kRed, {0, i});
    }
    m_Batch->End();
    EXPECT_EQ(m_Batch->DrawCalls(), 1);

    // A different material between two depths splits the run in three.
    Begin();
    Quad(0, 0, 1, 1, kRed, {0, 0});
    // Sorted by depth, the materials run default, other, default. Joining the outer two would save
    // a call but draw one of them out of order.
    Quad(0, 0, 1, 1, kRed, {0, 1}, &other);
    Quad(0, 0, 1, 1, kRed, {0, 2});
    m_Batch->End();
    EXPECT_EQ(m_Batch->DrawCalls(), 3);
}

TEST_F(SpriteBatchTest, TintAlphaBlendsOverWhatIsBelow) {
    Begin();
    Quad(0, 0, 64, 64, kBlue);
    // Half red over half blue: 255 x 0.5 = 127.5 in both channels, which may round either way,
    // hence the tolerance.
    Quad(0, 0, 64, 64, {1, 0, 0, 0.5f}, {0, 1});
    m_Batch->End();
    const auto image = Read();
    EXPECT_NEAR(Red(image, 10, 10), 128, 2);
    EXPECT_NEAR(Blue(image, 10, 10), 127, 2);
}

TEST_F(SpriteBatchTest, ClipRegionsCutHardFadeSoftAndFollowAMask) {
    // Mask: left half opaque, right half transparent.
    uint8_t maskPixels[2 * 4] = {255, 255, 255, 255, 255, 255, 255, 0};
    // The fourth byte of a texel is alpha: 255 on the left, 0 on the right. Both texels are white,
    // so the cut comes from alpha alone.
    auto mask = eng::Texture::FromPixels(2, 1, maskPixels);

    Begin();
    // A clip is a rectangle {x0, y0, x1, y1}, a softness per axis and an optional mask. The three
    // quads take separate bands of the window, so one frame shows hard, soft and masked clipping.
    const uint16_t hard = m_Batch->AddClip({{16, 0, 48, 64}, {0, 0}, nullptr});
    Quad(0, 48, 64, 64, kRed, {}, nullptr, nullptr, hard);
    // A softness of 16 ramps from 0 at x = 0 to full at x = 16. At pixel centres that is 0.5 / 16
    // x 255, about 8, for column 0 and 8.5 / 16 x 255, about 135, for column 8.
    const uint16_t soft = m_Batch->AddClip({{0, 0, 64, 40}, {16, 0}, nullptr});
    Quad(0, 24, 64, 40, kRed, {}, nullptr, nullptr, soft);
    const uint16_t masked = m_Batch->AddClip({{0, 0, 64, 16}, {0, 0}, mask.get()});
    Quad(0, 0, 64, 16, kRed, {}, nullptr, nullptr, masked);
    m_Batch->End();
    const auto image = Read();

    EXPECT_EQ(Red(image, 8, 56), 0) << "left of the hard clip";
    EXPECT_EQ(Red(image, 32, 56), 255) << "inside the hard clip";
    EXPECT_EQ(Red(image, 56, 56), 0) << "right of the hard clip";

    EXPECT_NEAR(Red(image, 0, 32), 8, 8) << "soft edge starts near transparent";
    EXPECT_NEAR(Red(image, 8, 32), 136, 10) << "half way through the softness";
    EXPECT_EQ(Red(image, 32, 32), 255) << "past the softness";

    EXPECT_EQ(Red(image, 4, 8), 255) << "opaque part of the mask";
    EXPECT_EQ(Red(image, 60, 8), 0) << "transparent part of the mask";

    // A mask picture stands upright over its rectangle: its top row at the top.
    uint8_t topOnly[2 * 4] = {255, 255, 255, 255, 255, 255, 255, 0};
    // One column and two rows, the opaque row first; a mask laid upside down would swap the two
    // results below.
    auto upright = eng::Texture::FromPixels(1, 2, topOnly);
    Begin();
    const uint16_t tall = m_Batch->AddClip({{0, 0, 64, 64}, {0, 0}, upright.get()});
    Quad(0, 0, 64, 64, kRed, {}, nullptr, nullptr, tall);
    m_Batch->End();
    const auto standing = Read();
    EXPECT_EQ(Red(standing, 32, 60), 255) << "top of the rectangle";
    EXPECT_EQ(Red(standing, 32, 4), 0) << "bottom of the rectangle";
}

TEST_F(SpriteBatchTest, GrayScaleLookBlendsByIntensity) {
    const eng::Shader* gray = m_Shaders->Get("Unlit/Transparent ColoredEx");
    ASSERT_NE(gray, nullptr);
    eng::Material material(gray, "GrayScale");
    const uint8_t redPixel[4] = {255, 0, 0, 255};
    auto red = eng::Texture::FromPixels(1, 1, redPixel);
    // Red's luminance is 0.299 x 255 = 76, and the intensity mixes towards it. At 0.5, red is (255
    // + 76) / 2 = 165.5 and green is (0 + 76) / 2 = 38.
    const struct {
        float intensity;
        int red;
        int green;
    } cases[] = {{0.0f, 255, 0}, {1.0f, 76, 76}, {0.5f, 166, 38}};
    for (const auto& c : cases) {
        material.SetFloat("_Intensity", c.intensity);
        Begin();
        Quad(0, 0, 64, 64, glm::vec4(1), {}, &material, red.get());
        m_Batch->End();
        const auto image = Read();
        EXPECT_NEAR(Red(image, 5, 5), c.red, 2) << c.intensity;
        EXPECT_NEAR(Green(image, 5, 5), c.green, 2) << c.intensity;
    }
}

TEST_F(SpriteBatchTest, TextureOffsetAndScaleMoveTheMainTexture) {
    // Two texels: red on the left, blue on the right, sampled without blending between them.
    uint8_t pixels[2 * 4] = {255, 0, 0, 255, 0, 0, 255, 255};
    auto texture = eng::Texture::FromPixels(2, 1, pixels);
    // Nearest sampling gives pure red or pure blue, which the comparisons with 255 need; linear
    // filtering would mix the two around the middle.
    glBindTexture(GL_TEXTURE_2D, texture->Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    eng::Material material(m_Shaders->Get(eng::ShaderLibrary::kSpriteShader), "Moving");
    material.SetTexture(eng::Material::kMainTex, nullptr);

    // The probes at columns 8 and 56 have u of about 0.13 and 0.88. An offset of 0.5 makes them
    // 0.63 and 1.38, the latter clamped to the edge, so both are blue; a scale of 0.5 makes them
    // 0.07 and 0.44, so both are red.
    const struct {
        glm::vec2 offset;
        glm::vec2 scale;
        bool leftRed;
        bool rightRed;
    } cases[] = {
        {{0, 0}, {1, 1}, true, false},
        {{0.5f, 0}, {1, 1}, false, false}, // clamped: the right texel everywhere past the shift
        {{0, 0}, {0.5f, 1}, true, true},   // only the left texel stretched over the quad
    };
    for (const auto& c : cases) {
        material.SetTextureOffset(eng::Material::kMainTex, c.offset);
        material.SetTextureScale(eng::Material::kMainTex, c.scale);
        Begin();
        Quad(0, 0, 64, 64, glm::vec4(1), {}, &material, texture.get());
        m_Batch->End();
        const auto image = Read();
        EXPECT_EQ(Red(image, 8, 8) == 255, c.leftRed) << c.offset.x << " " << c.scale.x;
        EXPECT_EQ(Red(image, 56, 8) == 255, c.rightRed) << c.offset.x << " " << c.scale.x;
    }
}

TEST_F(SpriteBatchTest, MeshesDrawAndBadIndicesAreDropped) {
    const eng::SpriteVertex vertices[] = {
        {{0, 0}, {0, 0}, eng::SpriteVertex::PackColor(kBlue)},
        {{64, 0}, {1, 0}, eng::SpriteVertex::PackColor(kBlue)},
        {{0, 64}, {0, 1}, eng::SpriteVertex::PackColor(kBlue)},
    };
    // Index 9 points past the three vertices, so the second triangle is dropped while the first is
    // still drawn.
    const uint16_t indices[] = {0, 1, 2, 0, 1, 9};
    Begin();
    m_Batch->AddMesh({}, nullptr, nullptr, vertices, indices);
    m_Batch->End();
    const auto image = Read();
    // The triangle fills the corner below the line x + y = 64: (4, 4) is inside and (60, 60)
    // outside.
    EXPECT_EQ(Blue(image, 4, 4), 255);
    EXPECT_EQ(Blue(image, 60, 60), 0);
}

TEST_F(SpriteBatchTest, RenderTargetReceivesDrawingAndWindowIsUntouched) {
    auto target = eng::RenderTarget::Create(kSize, kSize);
    ASSERT_TRUE(target);
    // An empty frame leaves the window black, so the last check can tell whether drawing leaked
    // into it.
    Begin();
    m_Batch->End();
    target->Bind();
    // Cleared here and not through the fixture's Begin, which sets alpha to 1; the undrawn part of
    // the target is expected to read alpha 0.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    m_Batch->Begin(glm::ortho(0.0f, float(kSize), 0.0f, float(kSize)), 0.0f);
    Quad(0, 0, 32, 64, kRed);
    m_Batch->End();
    // Read before Unbind, since reading takes the framebuffer that is bound.
    const auto inside = Read();
    target->Unbind();
    EXPECT_EQ(Red(inside, 8, 8), 255);
    EXPECT_EQ(inside.Channel(48, 8, 3), 0);
    EXPECT_EQ(Red(Read(), 8, 8), 0);
}

TEST_F(SpriteBatchTest, ScreenshotWritesThePixelsOfTheFrame) {
    Begin();
    Quad(0, 32, 64, 64, kRed); // top half in the picture
    Quad(0, 0, 64, 32, kBlue); // bottom half
    m_Batch->End();
    // Nothing here creates the directory, so Screenshot has to do it. The process id keeps
    // parallel runs apart.
    const auto file =
        std::filesystem::temp_directory_path() / ("vorla-shot-" + std::to_string(getpid())) / "frame.png";
    ASSERT_TRUE(eng::Screenshot(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // Gives bytes in the order red, green, blue, alpha on a little-endian machine, whatever format
    // the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ(p[0], 255) << "top-left is red";
    // The last row starts 63 x pitch bytes in, as rows may be padded; adding 2 reaches the blue
    // byte of its first pixel.
    const size_t bottom = static_cast<size_t>(rgba->pitch) * (kSize - 1);
    EXPECT_EQ(p[bottom + 2], 255) << "bottom-left is blue";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove_all(file.parent_path());
}

} // namespace
