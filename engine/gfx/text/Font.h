#pragma once

#include "engine/gfx/text/Unicode.h"

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontLibrary;

// Which drawing of the shared Han characters a font uses.
enum class CjkVariant {
    Japanese = 0,
    Korean = 1,
    SimplifiedChinese = 2,
    TraditionalChinese = 3,
    MaxCount = 4
};

// The design of the faces a font takes for every script.
enum class FontStyle { Sans = 0, Serif = 1, MaxCount = 2 };

// A named font as labels see it: a chain of faces, one per script, that picks
// the face for each character and falls back to the others when a face lacks
// a glyph. Made and owned by the FontLibrary.
class Font {
public:
    Font(FontLibrary& library, std::string name, FontStyle style, CjkVariant variant, TextScript home,
         bool bold)
        : m_Library(&library), m_Name(std::move(name)), m_Style(style), m_Variant(variant), m_Home(home),
          m_Bold(bold) {}

    const std::string& Name() const { return m_Name; }
    CjkVariant Variant() const { return m_Variant; }
    // The script a text made only of digits and punctuation is drawn in.
    TextScript HomeScript() const { return m_Home; }
    bool IsBold() const { return m_Bold; }

    // The face of the script at a pixel size, or null when its file is missing.
    TTF_Font* Face(TextScript script, int size) const;
    // The face that draws `c`: its script's face when that has the glyph, else
    // the first face of the chain that has it. `missing` is set when none does.
    TTF_Font* FaceFor(char32_t c, TextScript script, int size, TextScript& used, bool& missing) const;

private:
    FontLibrary* m_Library;
    std::string m_Name;
    FontStyle m_Style;
    CjkVariant m_Variant;
    TextScript m_Home;
    bool m_Bold;
};

} // namespace eng
