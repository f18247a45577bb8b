/*
 * Checks that textures can be turned into Base64 text of a PNG file, read back and cloned, and
 * that bad input gives null or an empty string. The GlTest fixture supplies the renderer that
 * textures need; the last test does without it on purpose. Pictures for loading are made with SDL
 * in plain memory, so they do not depend on the code under test.
 */
#include "GlTest.h"

#include "app/util/render/QXTextureUtil.h"

#include "engine/gfx/Texture.h"
#include "meta/crypto/QXBase64.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

class QXTextureUtilTest : public GlTest {};

// 3 x 2 pixels, each of its own colour and alpha.
const std::vector<std::uint8_t> kPixels = {
    255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40, 255, 255, 255, 0, 1, 2, 3, 4,
};

// A 16 x 8 picture of one colour in a file made without the GPU.
std::string FileOfOneColour(bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    // SDL writes into this fixed block and cannot grow it, so it has to be larger than any file
    // saved here and must stay in place until the stream is closed.
    std::vector<std::uint8_t> file(64 * 1024);
    SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const int failed = jpeg ? IMG_SaveJPG_RW(surface, out, 0, 90) : IMG_SavePNG_RW(surface, out, 0);
    // The write position is the length of the file and has to be read before the stream is closed.
    // A failed save leaves no bytes.
    file.resize(failed == 0 ? static_cast<size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return QXBase64::Encode(file);
}

// Taking a view rather than a C string keeps zero bytes inside the data.
std::string Base64(std::string_view bytes) {
    return QXBase64::Encode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST_F(QXTextureUtilTest, APictureSurvivesBase64AndACopyIsItsOwnTexture) {
    auto texture = eng::Texture::FromPixels(3, 2, kPixels.data());
    texture->SetName("Portrait");

    const std::string text = QXTextureUtil::ToBase64(texture.get());
    // Eight Base64 characters hold 8 * 6 = 48 bits, the first six bytes of the PNG signature.
    // Later characters of the short text end in padding and would not match those of a longer
    // file.
    EXPECT_EQ(text.substr(0, 8), Base64("\x89PNG\r\n\x1a\n").substr(0, 8)) << "a PNG file";
    auto back = QXTextureUtil::FromBase64(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
    // PNG loses nothing, so the bytes must be equal, even the colour of the pixel whose alpha is
    // 0.
    EXPECT_EQ(back->ReadPixels(), kPixels);

    auto copy = QXTextureUtil::Clone(texture.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Id(), texture->Id());
    EXPECT_EQ(copy->Name(), "Portrait");
    EXPECT_EQ(copy->ReadPixels(), kPixels);
}

TEST_F(QXTextureUtilTest, AJpegLoadsToo) {
    auto texture = QXTextureUtil::FromBase64(FileOfOneColour(true));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_EQ(texture->Height(), 8);
    // JPEG is lossy, so the red value 200 may come back a little off.
    EXPECT_NEAR(texture->ReadPixels()[0], 200, 8);
}

TEST_F(QXTextureUtilTest, TextThatIsNoPictureGivesNone) {
    // The cut PNG is given with its length, 8 signature bytes + 4 length bytes + 4 of "IHDR" = 16,
    // because a plain literal would end at its first zero byte.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not Base64", "not base64!"},
        {"not a picture", Base64("hello, world")},
        {"a cut PNG", Base64(std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))},
        {"a picture of another kind",
         Base64(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXTextureUtil::FromBase64(c.text), nullptr) << c.what;
    }
    EXPECT_EQ(QXTextureUtil::ToBase64(nullptr), "");
    EXPECT_EQ(QXTextureUtil::Clone(nullptr), nullptr);
}

// A plain TEST, not the fixture, so that no renderer is set up for it.
TEST(QXTextureUtilNoRenderer, WithoutARendererThereIsNoTexture) {
    const std::string png = FileOfOneColour(false);
    // Rules out a failed save as the reason for the null below.
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(QXTextureUtil::FromBase64(png), nullptr);
}

} // namespace
