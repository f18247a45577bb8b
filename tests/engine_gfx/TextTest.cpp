/*
 * Checks text from the choice of a font to the finished picture. Most tests take a font from the
 * fixture's library, build a TextLayout with it and question the result: its runs, missing glyphs,
 * width and lines, or the surface it renders. A run is tied to one face, so a test can ask SDL_ttf
 * directly what that face is and which characters it provides. Other tests cover the label texture
 * that is remade on changes, and the library's lookup of fonts by name, language and script.
 */
#include "GfxFixture.h"

#include "engine/gfx/text/FontLibrary.h"
#include "engine/gfx/text/TextLayout.h"
#include "engine/gfx/text/TextTexture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

namespace {

class TextTest : public GfxFixture {
protected:
    // GoogleTest makes a new fixture object for each test, so no test works on a library object
    // that another one has used.
    eng::FontLibrary m_Fonts;
};

// Topmost and bottommost rows with ink, or -1 when the picture is empty.
std::pair<int, int> InkRows(SDL_Surface* s) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, the length of a row in bytes, because it may be larger than
        // the width times four.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            // The fourth byte of a four-byte pixel is taken as its opacity, so the surface must be
            // 32-bit with alpha stored last in memory. Values up to 64 do not count, which leaves
            // out faint smoothed edges.
            if (row[x * 4 + 3] > 64) {
                // The top is set once, by the first row with ink, while the bottom moves with each
                // such row: ink in rows 5 to 9 gives {5, 9}.
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

TEST_F(TextTest, EachScriptIsDrawnByAFaceThatHasEveryGlyph) {
    const struct {
        const char* language;
        const char* text;
        const char* family; // the face the script's runs must use
    } cases[] = {
        {"th", "เริ่มเกม ที่นี่", "Noto Sans Thai"},       {"hi", "खेल शुरू करें", "Noto Sans Devanagari"},
        {"ko", "게임 시작", "Noto Sans CJK KR"},     {"ja", "ゲームを始める", "Noto Sans CJK JP"},
        {"zh-Hans", "开始游戏", "Noto Sans CJK SC"}, {"zh-Hant", "開始遊戲", "Noto Sans CJK TC"},
        {"en", "Start the game", "Noto Sans"},       {"ru", "Начать игру", "Noto Sans"},
        {"vi", "Bắt đầu trò chơi", "Noto Sans"},
    };
    for (const auto& c : cases) {
        eng::TextLayout layout;
        layout.Build(m_Fonts.ForLanguage(c.language), c.text, {});
        EXPECT_EQ(layout.MissingGlyphs(), 0) << c.text;
        // Without runs the loop below would check nothing and still pass, so an empty layout ends
        // the test here.
        ASSERT_FALSE(layout.Runs().empty()) << c.text;
        for (const auto& run : layout.Runs()) {
            // Han characters can be present in several CJK faces, so glyph coverage alone would
            // not notice a Japanese face used for Chinese text. The family name tells them apart.
            EXPECT_STREQ(TTF_FontFaceFamilyName(run.m_Face), c.family) << c.text;
            for (const auto& cp : eng::Unicode::Decode(layout.RunText(run))) {
                EXPECT_NE(TTF_GlyphIsProvided32(run.m_Face, cp.m_Value), 0)
                    << c.text << " U+" << std::hex << uint32_t(cp.m_Value);
            }
        }
        EXPECT_GT(layout.Width(), 0) << c.text;
        SDL_Surface* picture = layout.Render();
        ASSERT_NE(picture, nullptr) << c.text;
        EXPECT_GE(InkRows(picture).first, 0) << c.text << " has ink";
        // The surface that Render returns belongs to the caller, who has to free it.
        SDL_FreeSurface(picture);
    }
}

TEST_F(TextTest, MixedTextFallsBackPerCharacterAndReportsWhatNoFaceHas) {
    eng::TextLayout layout;
    // Latin font with Hangul, Han and Thai inside: every piece finds its face.
    layout.Build(m_Fonts.Default(), "Stage 12: 게임 開始 เกม", {});
    EXPECT_EQ(layout.MissingGlyphs(), 0);
    // Latin, Hangul, Han and Thai need at least one run each. It is a lower bound, so the layout
    // is free to split the text further.
    EXPECT_GE(layout.Runs().size(), 4u);
    // An Egyptian hieroglyph is in none of the faces.
    layout.Build(m_Fonts.Default(),
                 "a\xF0\x93\x80\x80"
                 "b",
                 {});
    // The four bytes are one character, U+13000, so one glyph is missing and not four. The literal
    // is split before the b because a hex escape would otherwise swallow that letter as another
    // digit.
    EXPECT_EQ(layout.MissingGlyphs(), 1);
    // Broken UTF-8 decodes to replacement characters instead of failing.
    layout.Build(m_Fonts.Default(), "ok\xC3\x28\xFF", {});
    // 0xC3 announces a continuation byte, which 0x28 is not, and 0xFF never occurs in UTF-8.
    EXPECT_GT(layout.Width(), 0);
}

TEST_F(TextTest, DevanagariConjunctsAreShapedNarrowerThanTheirLetters) {
    const char* text = "क्षत्रिय"; // two conjuncts and a pre-base vowel sign
    eng::TextLayout layout;
    layout.Build(m_Fonts.ForLanguage("hi"), text, {});
    // The sum below is measured in the face of this one run and compared with the whole layout's
    // width, so the word must not be spread over several runs.
    ASSERT_EQ(layout.Runs().size(), 1u);
    TTF_Font* face = layout.Runs()[0].m_Face;
    int unshaped = 0;
    for (const auto& cp : eng::Unicode::Decode(text)) {
        int advance = 0;
        // SDL_ttf returns 0 on success. Only the advance is wanted, so the pointers for the
        // glyph's box stay null.
        ASSERT_EQ(TTF_GlyphMetrics32(face, cp.m_Value, nullptr, nullptr, nullptr, nullptr, &advance), 0);
        unshaped += advance;
    }
    // Setting one glyph per character would come close to the full sum. With a sum of 100 the
    // shaped word may be at most 84 wide.
    EXPECT_LT(layout.Width(), unshaped * 85 / 100);
}

TEST_F(TextTest, ThaiToneMarkStacksAboveTheUpperVowel) {
    eng::TextLayout vowel;
    vowel.Build(m_Fonts.ForLanguage("th"), "ที", {});
    eng::TextLayout toned;
    toned.Build(m_Fonts.ForLanguage("th"), "ที่", {});
    EXPECT_EQ(toned.Width(), vowel.Width()) << "marks take no room of their own";
    SDL_Surface* a = vowel.Render();
    SDL_Surface* b = toned.Render();
    ASSERT_TRUE(a && b);
    // Rows count downwards, so a smaller number is higher up. If the vowel's ink starts at row 10,
    // the toned text must start at row 8 or above.
    EXPECT_LT(InkRows(b).first, InkRows(a).first - 1) << "the tone mark sits above the vowel, not on it";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

TEST_F(TextTest, LinesWrapAtAllowedPlacesAndStayInsideTheWidth) {
    const struct {
        const char* language;
        const char* text;
        // Zero stands for no limit: the width check below is skipped and the line breaks come from
        // the newlines in the text.
        int maxWidth;
        // A lower bound, as the exact number of lines depends on the widths of the font's glyphs.
        // An empty line between two newlines counts too, which makes four lines of the last case.
        size_t minLines;
    } cases[] = {
        {"en", "the quick brown fox jumps over the lazy dog", 120, 3},
        {"ja", "ゲームを始めるにはここを押してください", 100, 3},
        {"en", "Supercalifragilisticexpialidocious", 80, 3}, // one word wider than the line
        {"th", "ที่นี่ที่นี่ที่นี่ที่นี่ที่นี่", 60, 2},                         // no spaces, marks stay on their base
        {"en", "one\ntwo\n\nfour", 0, 4},
    };
    for (const auto& c : cases) {
        eng::TextSettings settings;
        settings.m_MaxWidth = c.maxWidth;
        eng::TextLayout layout;
        layout.Build(m_Fonts.ForLanguage(c.language), c.text, settings);
        EXPECT_GE(layout.Lines().size(), c.minLines) << c.text;
        std::string joined;
        int previousBottom = 0;
        for (const auto& line : layout.Lines()) {
            if (c.maxWidth > 0) {
                EXPECT_LE(line.m_Width, c.maxWidth) << c.text;
            }
            // Lines may leave a gap between them but must not overlap.
            EXPECT_GE(line.m_Top, previousBottom) << c.text;
            previousBottom = line.m_Top + line.m_Height;
            // A line owns a consecutive range of the layout's runs: a first run of 3 and a count
            // of 2 mean runs 3 and 4.
            for (uint32_t r = line.m_FirstRun; r < line.m_FirstRun + line.m_RunCount; ++r) {
                const auto text = layout.RunText(layout.Runs()[r]);
                // This looks at every run and not just the first of a line, so a mark may not be
                // parted from its base at a run border either. The test for empty text comes first
                // because element 0 must exist.
                EXPECT_FALSE(!text.empty() && eng::Unicode::IsMark(eng::Unicode::Decode(text)[0].m_Value))
                    << "a line starts with a mark in " << c.text;
                joined += text;
            }
        }
        // Spaces and newlines are left out on both sides, since a break may consume them. What
        // remains must match character for character and in order.
        std::string expected;
        for (const auto& cp : eng::Unicode::Decode(c.text)) {
            if (cp.m_Value != U' ' && cp.m_Value != U'\n') {
                eng::Unicode::Append(cp.m_Value, expected);
            }
        }
        std::erase(joined, ' ');
        EXPECT_EQ(joined, expected) << "nothing lost or doubled in " << c.text;
        EXPECT_EQ(layout.Height(), previousBottom) << c.text;
    }
}

TEST_F(TextTest, LabelPictureIsMadeAgainOnlyWhenTextFontOrSettingsChange) {
    eng::TextTexture label;
    eng::TextSettings settings;
    EXPECT_TRUE(label.Set(m_Fonts.Default(), "Score", settings));
    ASSERT_NE(label.GetTexture(), nullptr);
    EXPECT_FALSE(label.Set(m_Fonts.Default(), "Score", settings));

    settings.m_Size = 30;
    EXPECT_TRUE(label.Set(m_Fonts.Default(), "Score", settings));
    EXPECT_TRUE(label.Set(m_Fonts.ForLanguage("ko"), "Score", settings));
    EXPECT_TRUE(label.Set(m_Fonts.ForLanguage("ko"), "점수", settings));
    EXPECT_FALSE(label.Set(m_Fonts.ForLanguage("ko"), "점수", settings));
    // The four pictures come from the first text, the new size, the Korean font and the Korean
    // text. The two repeated calls returned false and add nothing.
    EXPECT_EQ(label.RenderCount(), 4);
    EXPECT_EQ(label.GetTexture()->Width(), label.Width());

    // Going to an empty text is a change as well, so Set reports true although no texture is left
    // afterwards.
    EXPECT_TRUE(label.Set(m_Fonts.Default(), "", settings));
    EXPECT_EQ(label.GetTexture(), nullptr) << "an empty text has no picture";
}

TEST_F(TextTest, MissingFontFilesAreNamedAndTextLaysOutEmpty) {
    eng::FontLibrary none({"/nonexistent/fonts"});
    eng::TextLayout layout;
    // ForLanguage still returns a font when the directory does not exist, and building with it
    // gives a layout of width 0 that renders to null.
    layout.Build(none.ForLanguage("ko"), "게임 start", {});
    EXPECT_EQ(layout.Width(), 0);
    EXPECT_EQ(layout.Render(), nullptr);
    const auto missing = none.MissingFiles();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "NotoSansCJK-Regular.ttc"), missing.end());
}

TEST_F(TextTest, FontNamesAndLanguagesResolve) {
    EXPECT_EQ(m_Fonts.Get("Comic Whatever"), nullptr);
    ASSERT_NE(m_Fonts.Get("Noto Sans KR Bold"), nullptr);
    EXPECT_TRUE(m_Fonts.Get("Noto Sans KR Bold")->IsBold());
    EXPECT_EQ(m_Fonts.ForLanguage("zh-Hant").Variant(), eng::CjkVariant::TraditionalChinese);
    // The addresses are compared: a language without a font of its own gets the default font
    // object itself.
    EXPECT_EQ(&m_Fonts.ForLanguage("de"), &m_Fonts.Default());
    // The unknown name asked for at the start does not count as a missing file.
    EXPECT_TRUE(m_Fonts.MissingFiles().empty());
}

TEST_F(TextTest, EachNamedFontDrawsEveryScriptInFacesOfItsOwnDesign) {
    const struct {
        const char* font;
        eng::TextScript script;
        // Family and style are the names SDL_ttf reports for the face. The font's name steers
        // both: SC or TC selects the Han variant and Bold the weight, while Arial.ttf ends up in
        // Noto Sans.
        const char* family;
        const char* style;
    } cases[] = {
        {"Noto Serif Bold", eng::TextScript::Latin, "Noto Serif", "Bold"},
        {"Noto Serif", eng::TextScript::Han, "Noto Serif CJK JP", "Regular"},
        {"Noto Serif", eng::TextScript::Hangul, "Noto Serif CJK KR", "Regular"},
        {"Noto Serif Thai Bold", eng::TextScript::Thai, "Noto Serif Thai", "Bold"},
        {"Noto Serif Thai Bold", eng::TextScript::Common, "Noto Serif Thai", "Bold"},
        {"Noto Serif Bold", eng::TextScript::Devanagari, "Noto Serif Devanagari", "Bold"},
        {"Noto Sans SC Bold", eng::TextScript::Latin, "Noto Sans", "Bold"},
        {"Noto Sans TC Bold", eng::TextScript::Han, "Noto Sans CJK TC", "Bold"},
        {"Arial.ttf", eng::TextScript::Latin, "Noto Sans", "Regular"},
        {"Arial.ttf", eng::TextScript::Han, "Noto Sans CJK JP", "Regular"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        const eng::Font* font = m_Fonts.Get(c.font);
        ASSERT_NE(font, nullptr);
        // The same font gives a different face for each script, so the script is passed along with
        // the size.
        TTF_Font* face = font->Face(c.script, 24);
        ASSERT_NE(face, nullptr);
        EXPECT_STREQ(TTF_FontFaceFamilyName(face), c.family);
        EXPECT_STREQ(TTF_FontFaceStyleName(face), c.style);
    }
    EXPECT_TRUE(m_Fonts.MissingFiles().empty());
}

} // namespace
