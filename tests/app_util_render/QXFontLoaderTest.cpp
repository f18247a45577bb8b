/*
 * Checks which font each display language gets and that those fonts can really draw. QXFontLoader
 * maps a language to a font path, and its Apply functions put that font into the shared interface
 * and number UIFont objects. The tests follow the path through tk::UIFonts to the engine font and
 * open a face to read its family name. The last test scans the game's own templates for the font
 * names their labels use.
 */
#include "app/util/render/QXFontLoader.h"

#include "engine/gfx/text/FontLibrary.h"
#include "platform/system/QXSystemInfo.h"
#include "toolkit/render/UIFont.h"
#include "toolkit/render/UIFonts.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using QXTag::TranslateType;

// The font objects are the run's; each test leaves them as it found them.
class QXFontLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Common = tk::UIFonts::Find(QXFontLoader::CommonUIFontPath);
        m_Number = tk::UIFonts::Find(QXFontLoader::NumberFontPath);
        ASSERT_NE(m_Common, nullptr);
        ASSERT_NE(m_Number, nullptr);
        // Addresses are kept, not copies, because the tests compare and restore which engine font
        // a UIFont points to.
        m_CommonBefore = &m_Common->DynamicFont();
        m_NumberBefore = &m_Number->DynamicFont();
        m_LanguageBefore = QXSystemInfo::GetTranslateType();
    }
    void TearDown() override {
        m_Common->SetDynamicFont(*m_CommonBefore);
        m_Number->SetDynamicFont(*m_NumberBefore);
        QXSystemInfo::TranslateType(m_LanguageBefore);
    }
    // An ASSERT cannot be used in a function that returns a value, so a missing font is recorded
    // with EXPECT and the library's default stands in for it, which keeps the returned reference
    // valid.
    static eng::Font& FontOf(std::string_view path) {
        const tk::UIFont* font = tk::UIFonts::Find(path);
        EXPECT_NE(font, nullptr) << path;
        return font != nullptr ? font->DynamicFont() : tk::UIFonts::Library().Default();
    }

    tk::UIFont* m_Common = nullptr;
    tk::UIFont* m_Number = nullptr;
    eng::Font* m_CommonBefore = nullptr;
    eng::Font* m_NumberBefore = nullptr;
    TranslateType m_LanguageBefore = TranslateType::KOR;
};

// Each row goes from language to path, then from path to the face the font gives for one script at
// size 24. Reading the family and style from the opened face catches a font object that exists but
// is backed by the wrong file. The Max_Count row is no language of its own and shows the font for
// a value without an entry.
TEST_F(QXFontLoaderTest, EachLanguageHasAFontObjectWhoseFacesDrawItsScript) {
    const struct {
        TranslateType language;
        const char* path;
        eng::TextScript script;
        const char* family;
    } cases[] = {
        {TranslateType::KOR, "Font/CookieRun Bold", eng::TextScript::Hangul, "Noto Sans CJK KR"},
        {TranslateType::ENG, "Font/CookieRun Bold", eng::TextScript::Latin, "Noto Sans"},
        // Each Han-writing language draws Han in its own country's forms.
        {TranslateType::JPN, "Font/NotoSansJP-Bold", eng::TextScript::Han, "Noto Sans CJK JP"},
        {TranslateType::ZH_HANS, "Font/NotoSansSC-Bold", eng::TextScript::Han, "Noto Sans CJK SC"},
        {TranslateType::ZH_HANT, "Font/NotoSansTC-Bold", eng::TextScript::Han, "Noto Sans CJK TC"},
        {TranslateType::DE, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
        {TranslateType::IT, "Font/Calistoga-Regular", eng::TextScript::Latin, "Noto Serif"},
        {TranslateType::ES, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
        {TranslateType::FR, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
        {TranslateType::ID, "Font/Calistoga-Regular", eng::TextScript::Latin, "Noto Serif"},
        {TranslateType::PT_BR, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
        {TranslateType::VI, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
        {TranslateType::TR, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
        {TranslateType::TH, "Font/NotoSerifThai-Bold", eng::TextScript::Thai, "Noto Serif Thai"},
        {TranslateType::RU, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
        {TranslateType::HI, "Font/NotoSans-Bold", eng::TextScript::Devanagari, "Noto Sans Devanagari"},
        {TranslateType::PHI, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
        {TranslateType::Max_Count, "Font/NotoSans-Bold", eng::TextScript::Latin, "Noto Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QXFontLoader::GetFont(c.language), c.path);
        TTF_Font* face = FontOf(c.path).Face(c.script, 24);
        ASSERT_NE(face, nullptr);
        EXPECT_STREQ(TTF_FontFaceFamilyName(face), c.family);
        EXPECT_STREQ(TTF_FontFaceStyleName(face), "Bold");
    }
    // Checked last, after the loop has asked each font in the table for a face.
    EXPECT_TRUE(tk::UIFonts::Library().MissingFiles().empty());
}

// The number font does not simply follow the interface font: Japanese and German keep "CookieRun
// Bold" for numbers, while Thai uses its own font for both.
TEST_F(QXFontLoaderTest, TheInterfaceAndNumberFontsTakeTheLanguagesFonts) {
    const struct {
        TranslateType language;
        const char* common;
        const char* number;
    } cases[] = {
        {TranslateType::JPN, "Font/NotoSansJP-Bold", "Font/CookieRun Bold"},
        {TranslateType::TH, "Font/NotoSerifThai-Bold", "Font/NotoSerifThai-Bold"},
        {TranslateType::DE, "Font/NotoSans-Bold", "Font/CookieRun Bold"},
        {TranslateType::KOR, "Font/CookieRun Bold", "Font/CookieRun Bold"},
    };
    // Each row starts with the fonts the row before it applied, so German after Thai also shows
    // that the number font is set back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.common);
        QXFontLoader::ApplyLanguageFont(c.language);
        QXFontLoader::ApplyNumberFont(c.language);
        // Comparing addresses proves that both share one font object, not merely that they look
        // alike.
        EXPECT_EQ(&m_Common->DynamicFont(), &FontOf(c.common));
        EXPECT_EQ(&m_Number->DynamicFont(), &FontOf(c.number));
    }
    // Without an argument, ApplyLanguageFont takes the language stored in QXSystemInfo, so that is
    // set first.
    QXSystemInfo::TranslateType(TranslateType::ZH_HANT);
    QXFontLoader::ApplyLanguageFont();
    EXPECT_EQ(&m_Common->DynamicFont(), &FontOf("Font/NotoSansTC-Bold")) << "the display language's";
}

// Labels name fonts by text, so a misspelt one would draw in the default
// without a word.
TEST_F(QXFontLoaderTest, EveryLabelOfTheGamesTemplatesNamesAFontThatExists) {
    const auto resources = std::filesystem::path(VORLA_SOURCE_DIR) / "assets" / "Resources";
    int named = 0;
    // The lambda calls itself, so it needs a named std::function captured by reference; an auto
    // variable could not be used inside its own initializer.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& file) {
        // is_object has to come first, because value() throws on any other kind of node. Labels
        // without a "font" entry are passed over.
        if (node.is_object() && node.value("type", "") == "tk::Label" && node.contains("font")) {
            const std::string font = node["font"];
            // A label may name either an engine font or a UIFont, so a hit in one of the two is
            // enough.
            EXPECT_TRUE(tk::UIFonts::Library().Get(font) != nullptr || tk::UIFonts::Find(font) != nullptr)
                << font << " in " << file;
            ++named;
        }
        // Objects and arrays are both searched, so labels are found at any depth.
        if (node.is_structured()) {
            for (const auto& child : node) {
                walk(child, file);
            }
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "Prefab")) {
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            // With exceptions turned off, text that does not parse gives a discarded value, in
            // which the walk finds no labels.
            walk(nlohmann::json::parse(in, nullptr, false), entry.path().string());
        }
    }
    // Without this the test would also pass if the scan had found no labels at all.
    EXPECT_GT(named, 0);
}

} // namespace
