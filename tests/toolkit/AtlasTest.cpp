/*
 * Loads atlases by path through the shared library and checks their sizes, sprite lookup, texture
 * coordinates, packing and refused paths. The library outlives a test, so the fixture sets its
 * root before each one and clears it afterwards, which keeps a loaded atlas from being found by
 * the next test.
 */
#include "Gallery.h"
#include "UITest.h"

#include "engine/io/Log.h"
#include "toolkit/render/Atlas.h"
#include "toolkit/render/AtlasLibrary.h"

#include <string>
#include <vector>

namespace {

class AtlasTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        tk::AtlasLibrary::Get().SetRoot(Gallery::ResourceRoot());
    }
    void TearDown() override {
        tk::AtlasLibrary::Get().Clear();
        UITest::TearDown();
    }
};

TEST_F(AtlasTest, JsonAtlasNamesRectanglesAndBordersInsideItsImage) {
    tk::Atlas* atlas = tk::AtlasLibrary::Get().Load("Atlas/Tiny");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Width(), 4);
    EXPECT_EQ(atlas->Height(), 2);
    const tk::AtlasSprite* green = atlas->Find("Green");
    ASSERT_NE(green, nullptr);
    // Green begins at x = 2 in an image 4 wide, so half a texel in gives 2.5 / 4 = 0.625 as its
    // left u and 3.5 / 4 = 0.875 as its right u.
    EXPECT_EQ(green->m_X, 2);
    EXPECT_EQ(green->m_Border, glm::ivec4(1, 0, 1, 0));
    // v counts from the image's top row, which the renderer samples as v = 0;
    // the corners lie half a texel inside the picture.
    EXPECT_EQ(atlas->UvRect(*green), glm::vec4(0.625f, 0.75f, 0.875f, 0.25f));
    // A rectangle reaching past the image is cut to it.
    const tk::AtlasSprite* huge = atlas->Find("Huge");
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->m_Width, 1);
    EXPECT_EQ(huge->m_Height, 1);
    EXPECT_EQ(atlas->Find("Blue"), nullptr);
    EXPECT_EQ(tk::AtlasLibrary::Get().Load("Atlas/Tiny"), atlas) << "loaded once";
}

TEST_F(AtlasTest, SvgFolderIsPackedWithoutOverlaps) {
    tk::Atlas* atlas = tk::AtlasLibrary::Get().Load("Atlas/Gallery");
    ASSERT_NE(atlas, nullptr);
    const auto& sprites = atlas->Sprites();
    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(sprites.size(), 6u);
    EXPECT_EQ(sprites.front().m_Name, "Frame_0") << "in name order";
    const tk::AtlasSprite* round = atlas->Find("Round");
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->m_Width, 32);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& a = sprites[i];
        EXPECT_LE(a.m_X + a.m_Width, atlas->Width());
        EXPECT_LE(a.m_Y + a.m_Height, atlas->Height());
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            const auto& b = sprites[j];
            // Right and bottom edges are exclusive: a sprite at x 0 with width 32 and one at x 32
            // touch but do not overlap.
            const bool apart = a.m_X + a.m_Width <= b.m_X || b.m_X + b.m_Width <= a.m_X ||
                               a.m_Y + a.m_Height <= b.m_Y || b.m_Y + b.m_Height <= a.m_Y;
            EXPECT_TRUE(apart) << a.m_Name << " overlaps " << b.m_Name;
        }
    }
}

TEST_F(AtlasTest, MissingBrokenOrEscapingAtlasesAreEmpty) {
    for (const char* path : {"Atlas/None", "Atlas/Escape", "../data/Atlas/Tiny", "/etc/passwd", ""}) {
        EXPECT_EQ(tk::AtlasLibrary::Get().Load(path), nullptr) << path;
    }
}

TEST_F(AtlasTest, AnSvgTooLargeToRasteriseLeavesTheFolderWithoutAnAtlas) {
    std::vector<std::string> lines;
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
    EXPECT_EQ(tk::AtlasLibrary::Get().Load("Atlas/Oversized"), nullptr);
    // The sink writes to a local list, so the old one is put back before the ASSERT below can
    // return from the test.
    eng::Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Huge.svg: the SVG's size is broken or larger"), std::string::npos) << lines[0];
}

} // namespace
