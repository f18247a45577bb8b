#pragma once

#include "engine/gfx/text/Font.h"
#include "engine/gfx/text/Unicode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace eng {

enum class TextAlign { Left = 0, Center = 1, Right = 2, MaxCount = 3 };

struct TextSettings {
    int m_Size = 24;
    // 0 keeps every paragraph on one line.
    int m_MaxWidth = 0;
    // Extra pixels between lines (may be negative).
    int m_LineSpacing = 0;
    TextAlign m_Align = TextAlign::Left;

    bool operator==(const TextSettings&) const = default;
};

// A text cut into lines and into runs that share one face; each run is shaped
// as a whole, so joining scripts (Devanagari conjuncts, Thai marks) come out
// right. Sizes are pixels.
class TextLayout {
public:
    struct Run {
        TTF_Font* m_Face = nullptr;
        TextScript m_Script = TextScript::Latin;
        uint32_t m_Begin = 0; // byte range in the text
        uint32_t m_End = 0;
        int m_X = 0;
        int m_Width = 0;
    };
    struct Line {
        uint32_t m_FirstRun = 0;
        uint32_t m_RunCount = 0;
        int m_Top = 0;
        int m_Ascent = 0;
        int m_Height = 0;
        int m_Width = 0;
    };

    void Build(const Font& font, std::string_view text, const TextSettings& settings);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Characters that no face of the chain can draw.
    int MissingGlyphs() const { return m_Missing; }
    const std::string& Text() const { return m_Text; }
    const std::vector<Run>& Runs() const { return m_Runs; }
    const std::vector<Line>& Lines() const { return m_Lines; }
    std::string_view RunText(const Run& run) const;
    // The byte offset in Text() of the character drawn at (x, y), pixels from
    // the top-left corner of the laid out text; none off every character.
    std::optional<uint32_t> ByteAt(float x, float y) const;

    // White glyphs on transparent pixels, RGBA; null for an empty text. The
    // caller frees the surface.
    SDL_Surface* Render() const;

private:
    struct Glyph {
        TTF_Font* m_Face = nullptr;
        TextScript m_Script = TextScript::Latin;
        bool m_BreakBefore = false;
    };

    void Classify(const Font& font, int size);
    int Measure(size_t begin, size_t end);
    size_t TrimEnd(size_t begin, size_t end) const;
    void EmitLine(size_t begin, size_t end);
    void LayoutParagraph(size_t begin, size_t end, int maxWidth);

    std::string m_Text;
    TextSettings m_Settings;
    std::vector<CodePoint> m_Points;
    std::vector<Glyph> m_Glyphs;
    std::vector<Run> m_Runs;
    std::vector<Line> m_Lines;
    std::string m_Scratch;
    const Font* m_Font = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_Missing = 0;
};

} // namespace eng
