/*
 * Checks the lookup of loaded atlases by name and of sprites within an atlas. The tests work on
 * the one shared AtlasLibrary: the fixture points it at the repository's resources, the test loads
 * an atlas through it, and QXTagUtils must then find the same object until the library is cleared.
 */
#include "app/util/render/QXTagUtils.h"

#include "toolkit/render/Atlas.h"
#include "toolkit/render/AtlasLibrary.h"

#include <gtest/gtest.h>

namespace {

using Module::Utils::QXTagUtils;

class QXTagUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        tk::AtlasLibrary::Get().SetRoot(std::filesystem::path(VORLA_SOURCE_DIR) / "assets" / "Resources");
    }
    // The library outlives the test, so the root set above would otherwise carry over to the next
    // one.
    void TearDown() override { tk::AtlasLibrary::Get().SetRoot({}); }
};

TEST_F(QXTagUtilsTest, AnAtlasIsFoundByItsNameOnceLoadedAndItsSpritesByTheirs) {
    EXPECT_EQ(QXTagUtils::FindAtlas("UICommon"), nullptr) << "not loaded yet";
    tk::AtlasLibrary::Get().Load("Atlas/Missing");
    tk::Atlas* loaded = tk::AtlasLibrary::Get().Load("Atlas/UICommon");
    ASSERT_NE(loaded, nullptr);

    // The key is the last part of the load path, matched with its case: "Atlas/UICommon" loads the
    // atlas but only "UICommon" finds it. The failed load of "Atlas/Missing" must leave nothing to
    // find.
    const struct {
        const char* atlas;
        bool found;
    } atlases[] = {{"UICommon", true}, {"Atlas/UICommon", false}, {"uicommon", false}, {"Missing", false}};
    for (const auto& c : atlases) {
        SCOPED_TRACE(c.atlas);
        EXPECT_EQ(QXTagUtils::FindAtlas(c.atlas), c.found ? loaded : nullptr);
    }

    const tk::AtlasSprite* bar = QXTagUtils::FindSprite(loaded, "Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_Name, "Bar");
    EXPECT_EQ(QXTagUtils::FindSprite(loaded, "NoSuchSprite"), nullptr);
    EXPECT_EQ(QXTagUtils::FindSprite(nullptr, "Bar"), nullptr);

    tk::AtlasLibrary::Get().Clear();
    EXPECT_EQ(QXTagUtils::FindAtlas("UICommon"), nullptr) << "gone with the library's atlases";
}

} // namespace
