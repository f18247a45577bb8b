#include "Gallery.h"
#include "UITest.h"

#include "toolkit/render/Atlas.h"
#include "toolkit/render/AtlasLibrary.h"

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
    EXPECT_EQ(green->m_X, 2);
    EXPECT_EQ(green->m_Border, glm::ivec4(1, 0, 1, 0));
    // v counts from the image's top row, which the renderer samples as v = 0.
    EXPECT_EQ(atlas->UvRect(*green), glm::vec4(0.5f, 1.0f, 1.0f, 0.0f));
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

} // namespace
