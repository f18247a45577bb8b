/*
 * Cuts text into lines and single-face runs, then measures, hit-tests and rasterises them. Build
 * decodes the text, Classify gives each code point a face, a script and a break flag,
 * LayoutParagraph chooses the line ends, and EmitLine appends runs and lines and grows the total
 * size. Points and glyphs are parallel arrays with the same index, while runs hold byte offsets
 * into the text. Render and ByteAt work out the alignment shift per line themselves, since the
 * final width is known only after the last line; the two must agree.
 */
#include "engine/gfx/text/TextLayout.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

// The script is set before each measurement because a face is shared through the library's cache
// and keeps whatever script was set last. A null face or a failed measurement counts as zero
// width.
int FaceWidth(TTF_Font* face, TextScript script, const std::string& text) {
    if (face == nullptr || text.empty()) {
        return 0;
    }
    TTF_SetFontScriptName(face, Unicode::ScriptCode(script));
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 ? w : 0;
}

} // namespace

// The view points into m_Text, so the next Build invalidates it.
std::string_view TextLayout::RunText(const Run& run) const {
    return std::string_view(m_Text).substr(run.m_Begin, run.m_End - run.m_Begin);
}

std::optional<uint32_t> TextLayout::ByteAt(float x, float y) const {
    for (const Line& line : m_Lines) {
        // The bottom edge is excluded, so a point in the gap made by positive line spacing hits no
        // line. Where negative spacing makes lines overlap, the earlier line wins.
        if (y < float(line.m_Top) || y >= float(line.m_Top + line.m_Height)) {
            continue;
        }
        int shift = 0;
        // In a layout 200 pixels wide, a line of 150 is shifted by 25 when centred and by 50 when
        // right-aligned.
        if (m_Settings.m_Align == TextAlign::Center) {
            shift = (m_Width - line.m_Width) / 2;
        } else if (m_Settings.m_Align == TextAlign::Right) {
            shift = m_Width - line.m_Width;
        }
        for (uint32_t r = line.m_FirstRun; r < line.m_FirstRun + line.m_RunCount; ++r) {
            const Run& run = m_Runs[r];
            const float inRun = x - float(shift + run.m_X);
            if (inRun < 0.0f || inRun >= float(run.m_Width)) {
                continue;
            }
            // Shaping may join neighbours, so a character's place is where the
            // run's text up to and with it ends.
            std::string prefix;
            std::optional<uint32_t> last;
            for (const CodePoint& point : m_Points) {
                if (point.m_Offset < run.m_Begin || point.m_Offset >= run.m_End) {
                    continue;
                }
                last = point.m_Offset;
                prefix.assign(m_Text, run.m_Begin, point.m_Offset + point.m_Length - run.m_Begin);
                // With prefix widths of 10 and 19, a point 12 pixels into the run belongs to the
                // second character.
                if (inRun < float(FaceWidth(run.m_Face, run.m_Script, prefix))) {
                    return last;
                }
            }
            return last;
        }
        // The row matched but no run covers x, so the lines below are not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

// Works in three passes: forward, to lend each Common character the script before it; backward, to
// fill those still Common from the script after them; then one to choose faces and breaks. Digits
// ahead of a Thai letter become Thai, while a paragraph of digits alone gets the home script.
void TextLayout::Classify(const Font& font, int size) {
    m_Glyphs.assign(m_Points.size(), Glyph{});
    // Characters without a script of their own take the one before them, or
    // the next one at the start of a paragraph.
    std::vector<TextScript> scripts(m_Points.size(), TextScript::Common);
    TextScript last = TextScript::Common;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const char32_t c = m_Points[i].m_Value;
        if (c == U'\n') {
            // A script must not carry over into the next paragraph. The newline keeps a glyph with
            // a null face and never becomes part of a run.
            last = TextScript::Common;
            continue;
        }
        const TextScript own = Unicode::ScriptOf(c);
        scripts[i] = own != TextScript::Common ? own : last;
        last = scripts[i];
    }
    TextScript next = font.HomeScript();
    // The test comes before the decrement, so the unsigned index reaches 0 without wrapping.
    for (size_t i = m_Points.size(); i-- > 0;) {
        if (m_Points[i].m_Value == U'\n') {
            next = font.HomeScript();
        } else if (scripts[i] == TextScript::Common) {
            scripts[i] = next;
        } else {
            next = scripts[i];
        }
    }
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const char32_t c = m_Points[i].m_Value;
        Glyph& g = m_Glyphs[i];
        if (c == U'\n') {
            continue;
        }
        // A mark that opens a paragraph finds the newline's null face here and is looked up like
        // any other character.
        if (Unicode::IsMark(c) && i > 0 && m_Glyphs[i - 1].m_Face != nullptr) {
            // A mark stays with its base so the shaper sees the whole cluster.
            g.m_Face = m_Glyphs[i - 1].m_Face;
            g.m_Script = m_Glyphs[i - 1].m_Script;
        } else {
            bool missing = false;
            g.m_Face = font.FaceFor(c, scripts[i], size, g.m_Script, missing);
            if (missing && !Unicode::IsSpace(c)) {
                ++m_Missing;
            }
        }
        if (i == 0) {
            continue;
        }
        const char32_t prev = m_Points[i - 1].m_Value;
        // 0x094D is the Devanagari virama, which joins the consonants around it; a break after it
        // would tear the conjunct apart.
        const bool afterVirama = prev == 0x094D;
        // A line may start at the first character after a space, or on either side of a character
        // that breaks anywhere. In "ab cd" only the c gets the flag.
        g.m_BreakBefore =
            !Unicode::IsMark(c) && !afterVirama && !Unicode::IsSpace(c) &&
            (Unicode::IsSpace(prev) || Unicode::BreaksAnywhere(c) || Unicode::BreaksAnywhere(prev));
    }
}

// Adds up the run widths of the points from begin up to, but not including, end. The rule that
// splits runs must stay the same as in EmitLine, or lines would be wrapped by other widths than
// they are drawn with.
int TextLayout::Measure(size_t begin, size_t end) {
    int width = 0;
    size_t runStart = begin;
    // The extra step at i == end closes the last run; the i < end test comes first so that no
    // glyph past the range is compared.
    for (size_t i = begin; i <= end; ++i) {
        if (i < end && m_Glyphs[i].m_Face == m_Glyphs[runStart].m_Face &&
            m_Glyphs[i].m_Script == m_Glyphs[runStart].m_Script) {
            continue;
        }
        if (runStart < i) {
            const uint32_t from = m_Points[runStart].m_Offset;
            const uint32_t to = m_Points[i - 1].m_Offset + m_Points[i - 1].m_Length;
            m_Scratch.assign(m_Text, from, to - from);
            width += FaceWidth(m_Glyphs[runStart].m_Face, m_Glyphs[runStart].m_Script, m_Scratch);
        }
        runStart = i;
    }
    return width;
}

// Returns begin when the range holds nothing but spaces, which LayoutParagraph uses to detect an
// empty line.
size_t TextLayout::TrimEnd(size_t begin, size_t end) const {
    while (end > begin && Unicode::IsSpace(m_Points[end - 1].m_Value)) {
        --end;
    }
    return end;
}

void TextLayout::EmitLine(size_t begin, size_t end) {
    Line line;
    line.m_FirstRun = static_cast<uint32_t>(m_Runs.size());
    line.m_Top = m_Height;
    int descent = 0;
    // The home face sets the least height, so a line without runs still takes up a row.
    TTF_Font* home = m_Font->Face(m_Font->HomeScript(), m_Settings.m_Size);
    if (home != nullptr) {
        line.m_Ascent = TTF_FontAscent(home);
        descent = -TTF_FontDescent(home);
    }
    int x = 0;
    size_t runStart = begin;
    for (size_t i = begin; i <= end; ++i) {
        if (i < end && m_Glyphs[i].m_Face == m_Glyphs[runStart].m_Face &&
            m_Glyphs[i].m_Script == m_Glyphs[runStart].m_Script) {
            continue;
        }
        // Characters without a face make no run and take no width, which matches the zero Measure
        // counts for them.
        if (runStart < i && m_Glyphs[runStart].m_Face != nullptr) {
            Run run;
            run.m_Face = m_Glyphs[runStart].m_Face;
            run.m_Script = m_Glyphs[runStart].m_Script;
            run.m_Begin = m_Points[runStart].m_Offset;
            run.m_End = m_Points[i - 1].m_Offset + m_Points[i - 1].m_Length;
            run.m_X = x;
            m_Scratch.assign(m_Text, run.m_Begin, run.m_End - run.m_Begin);
            run.m_Width = FaceWidth(run.m_Face, run.m_Script, m_Scratch);
            x += run.m_Width;
            line.m_Ascent = std::max(line.m_Ascent, TTF_FontAscent(run.m_Face));
            descent = std::max(descent, -TTF_FontDescent(run.m_Face));
            m_Runs.push_back(run);
        }
        runStart = i;
    }
    line.m_RunCount = static_cast<uint32_t>(m_Runs.size()) - line.m_FirstRun;
    line.m_Width = x;
    line.m_Height = line.m_Ascent + descent;
    // Spacing goes before each line but the first, so none trails the text. Two lines of 30 with a
    // spacing of 4 have tops 0 and 34 and a total height of 64.
    if (!m_Lines.empty()) {
        line.m_Top += m_Settings.m_LineSpacing;
    }
    m_Height = line.m_Top + line.m_Height;
    m_Width = std::max(m_Width, x);
    m_Lines.push_back(line);
}

// Fills lines greedily: each takes as much as fits and the rest starts the next one. Without a
// maximum width the paragraph becomes one line and keeps its outer spaces.
void TextLayout::LayoutParagraph(size_t begin, size_t end, int maxWidth) {
    if (maxWidth <= 0) {
        EmitLine(begin, end);
        return;
    }
    size_t lineStart = begin;
    while (true) {
        while (lineStart < end && Unicode::IsSpace(m_Points[lineStart].m_Value)) {
            ++lineStart;
        }
        // A paragraph that is empty or only spaces still emits a line, so blank lines keep their
        // height.
        if (TrimEnd(lineStart, end) == lineStart || Measure(lineStart, TrimEnd(lineStart, end)) <= maxWidth) {
            EmitLine(lineStart, TrimEnd(lineStart, end));
            return;
        }
        // The last break opportunity that still fits.
        size_t best = lineStart;
        for (size_t i = lineStart + 1; i < end; ++i) {
            if (!m_Glyphs[i].m_BreakBefore) {
                continue;
            }
            // Measured without trailing spaces, so a space that hangs over the edge does not push
            // its word down. If the breaks lie at widths 40, 80 and 120 and the limit is 100, the
            // line ends at 80.
            if (Measure(lineStart, TrimEnd(lineStart, i)) > maxWidth) {
                break;
            }
            best = i;
        }
        if (best == lineStart) {
            // One word wider than the line: cut it between clusters, at least one cluster per line.
            best = lineStart + 1;
            for (size_t i = lineStart + 1; i < end; ++i) {
                if (Unicode::IsMark(m_Points[i].m_Value) || m_Points[i - 1].m_Value == 0x094D) {
                    continue;
                }
                if (Measure(lineStart, i) > maxWidth) {
                    break;
                }
                best = i;
            }
            // The cut may still lie inside the first cluster. For consonant, virama, consonant,
            // vowel sign it moves from 1 to 4, past the whole cluster.
            while (best < end &&
                   (Unicode::IsMark(m_Points[best].m_Value) || m_Points[best - 1].m_Value == 0x094D)) {
                ++best;
            }
        }
        EmitLine(lineStart, TrimEnd(lineStart, best));
        lineStart = best;
    }
}

void TextLayout::Build(const Font& font, std::string_view text, const TextSettings& settings) {
    m_Text.assign(text);
    m_Settings = settings;
    m_Font = &font;
    // Results are cleared rather than added to, so one layout can be built again and again.
    m_Runs.clear();
    m_Lines.clear();
    m_Width = 0;
    m_Height = 0;
    m_Missing = 0;
    Unicode::Decode(m_Text, m_Points);
    // Empty text has no lines at all, whereas a lone newline gives two empty ones.
    if (m_Points.empty()) {
        return;
    }
    Classify(font, settings.m_Size);
    size_t paragraph = 0;
    // The step past the last point closes the final paragraph: "a\nb\n" has three, the last one
    // empty.
    for (size_t i = 0; i <= m_Points.size(); ++i) {
        if (i == m_Points.size() || m_Points[i].m_Value == U'\n') {
            LayoutParagraph(paragraph, i, settings.m_MaxWidth);
            paragraph = i + 1;
        }
    }
}

SDL_Surface* TextLayout::Render() const {
    if (m_Width <= 0 || m_Height <= 0) {
        return nullptr;
    }
    // The format is named from the highest bits down, so on a little-endian machine the bytes lie
    // in memory as R, G, B, A and alpha is at offset 3.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (out == nullptr) {
        return nullptr;
    }
    // Glyph coverage goes into alpha only: the colour comes from the tint, and
    // overlapping runs keep the stronger coverage instead of darkening.
    auto* dst = static_cast<uint8_t*>(out->pixels);
    for (int y = 0; y < m_Height; ++y) {
        // Rows are stepped by pitch because a surface may pad them beyond width times four.
        uint8_t* row = dst + static_cast<size_t>(y) * out->pitch;
        for (int x = 0; x < m_Width; ++x) {
            row[x * 4 + 0] = 255;
            row[x * 4 + 1] = 255;
            row[x * 4 + 2] = 255;
            row[x * 4 + 3] = 0;
        }
    }
    std::string text;
    const SDL_Color white{255, 255, 255, 255};
    for (const Line& line : m_Lines) {
        int shift = 0;
        if (m_Settings.m_Align == TextAlign::Center) {
            shift = (m_Width - line.m_Width) / 2;
        } else if (m_Settings.m_Align == TextAlign::Right) {
            shift = m_Width - line.m_Width;
        }
        for (uint32_t r = line.m_FirstRun; r < line.m_FirstRun + line.m_RunCount; ++r) {
            const Run& run = m_Runs[r];
            text.assign(RunText(run));
            if (text.empty()) {
                continue;
            }
            TTF_SetFontScriptName(run.m_Face, Unicode::ScriptCode(run.m_Script));
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.m_Face, text.c_str(), white);
            if (glyphs == nullptr) {
                continue;
            }
            // The copy below reads alpha from the top eight bits of each pixel, so the glyphs must
            // be in ARGB8888.
            SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? glyphs
                                    : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb != nullptr) {
                const int ox = shift + run.m_X;
                // Puts all runs on one baseline: in a line with ascent 30, a face with ascent 24
                // starts 6 pixels below the line's top.
                const int oy = line.m_Top + line.m_Ascent - TTF_FontAscent(run.m_Face);
                for (int y = 0; y < argb->h; ++y) {
                    const int ty = oy + y;
                    // Pixels outside the output are skipped; strong negative line spacing, for
                    // one, can put a line's top above zero.
                    if (ty < 0 || ty >= m_Height) {
                        continue;
                    }
                    const auto* src = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
                    uint8_t* row = dst + static_cast<size_t>(ty) * out->pitch;
                    for (int x = 0; x < argb->w; ++x) {
                        const int tx = ox + x;
                        if (tx < 0 || tx >= m_Width) {
                            continue;
                        }
                        const auto alpha = static_cast<uint8_t>(src[x] >> 24);
                        row[tx * 4 + 3] = std::max(row[tx * 4 + 3], alpha);
                    }
                }
            }
            // Without a conversion both pointers name the same surface, which must be freed only
            // once.
            if (argb != glyphs && argb != nullptr) {
                SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(glyphs);
        }
    }
    return out;
}

} // namespace eng
