/*
 * Writes font objects as JSON into a temporary resource folder, points the engine's asset path at
 * it and checks which library font labels end up drawing with. One test swaps the font inside a
 * shared object and expects the labels that name it to follow; the other feeds in missing and
 * malformed objects and expects the default font. Fonts are compared by address, so the checks are
 * about identity and not about equal-looking fonts.
 */
#include "UITest.h"

#include "engine/gfx/text/FontLibrary.h"
#include "engine/io/Paths.h"
#include "toolkit/render/UIFont.h"
#include "toolkit/render/UIFonts.h"
#include "toolkit/widgets/Label.h"

#include <fstream>
#include <unistd.h>

namespace {

// Font objects written into a resource folder of the test's own. The objects
// live for the whole run, so every test names its own paths.
class UIFontTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The process id and the test name keep runs in parallel, and tests within one run, out of
        // each other's folders.
        m_Dir = std::filesystem::temp_directory_path() /
                ("vorla-uifont-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Dir / "Resources" / "Font");
        // Saved before it is replaced, so that TearDown can restore it ahead of deleting the
        // folder.
        m_OldAssets = eng::Paths::AssetsDir();
        eng::Paths::SetAssetsDir(m_Dir);
    }
    void TearDown() override {
        eng::Paths::SetAssetsDir(m_OldAssets);
        std::filesystem::remove_all(m_Dir);
        UITest::TearDown();
    }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on return. A file written as "Switched" is looked up as "Font/Switched".
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(m_Dir / "Resources" / "Font" / (name + ".json")) << text;
    }
    tk::Label* MakeLabel(const std::string& font) {
        tk::Label* label = eng::Object::Create("Label", m_RootObject)->AddComponent<tk::Label>();
        label->SetFontName(font);
        label->SetWordWrap(false);
        label->SetText("Level 12");
        return label;
    }
    // The result of Get is dereferenced unchecked, so pass a name the library holds.
    static eng::Font& Library(std::string_view name) { return *tk::UIFonts::Library().Get(name); }

    std::filesystem::path m_Dir;
    std::filesystem::path m_OldAssets;
};

TEST_F(UIFontTest, ASwitchReachesEveryLabelNamingTheObjectAndNoOther) {
    Write("Switched", R"({"dynamicFont": "Noto Sans"})");
    tk::Label* first = MakeLabel("Font/Switched");
    tk::Label* second = MakeLabel("Font/Switched");
    tk::Label* plain = MakeLabel("Noto Sans");
    ASSERT_EQ(&first->GetFont(), &Library("Noto Sans"));
    const glm::ivec2 before = first->PrintedSize();
    const glm::ivec2 plainBefore = plain->PrintedSize();
    EXPECT_EQ(before, plainBefore);

    tk::UIFont* font = tk::UIFonts::Find("Font/Switched");
    ASSERT_NE(font, nullptr);
    // The change is made on the font object alone; the labels are not touched and must notice it
    // themselves.
    font->SetDynamicFont(Library("Noto Serif Bold"));
    for (tk::Label* label : {first, second}) {
        EXPECT_EQ(&label->GetFont(), &Library("Noto Serif Bold"));
        EXPECT_NE(label->PrintedSize(), before) << "laid out again in the new font";
    }
    EXPECT_EQ(&plain->GetFont(), &Library("Noto Sans"));
    EXPECT_EQ(plain->PrintedSize(), plainBefore);
    EXPECT_EQ(tk::UIFonts::Find("Font/Switched"), font) << "one object per path";
}

TEST_F(UIFontTest, AnObjectThatCannotBeReadIsNoneAndItsLabelsDrawInTheDefault) {
    Write("Broken", "{ not json");
    Write("Nameless", R"({"font": "Noto Sans Bold"})");
    Write("Unknown", R"({"dynamicFont": "Comic Whatever"})");
    // Two failures differ here. "Nameless" is valid JSON without a dynamicFont field and yields no
    // object, while "Unknown" names a font the library lacks and yields an object that falls back
    // to the default.
    const struct {
        const char* path;
        bool found;
    } cases[] = {
        {"Font/Missing", false}, {"Font/Broken", false},     {"Font/Nameless", false},
        {"Font/Unknown", true},  {"../Font/Unknown", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const tk::UIFont* font = tk::UIFonts::Find(c.path);
        EXPECT_EQ(font != nullptr, c.found);
        if (font != nullptr) {
            EXPECT_EQ(&font->DynamicFont(), &tk::UIFonts::Library().Default());
        }
        tk::Label* label = MakeLabel(c.path);
        EXPECT_EQ(&label->GetFont(), &tk::UIFonts::Library().Default());
        EXPECT_GT(label->PrintedSize().x, 0);
    }
}

} // namespace
