/*
 * Picks the face that draws a character: the one for its own script first, then the others in the
 * chain, each opened and cached by the library. Both methods turn Common into the home script
 * before anything else.
 */
#include "engine/gfx/text/Font.h"

#include "engine/gfx/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

namespace eng {

TTF_Font* Font::Face(TextScript script, int size) const {
    if (script == TextScript::Common) {
        script = m_Home;
    }
    return m_Library->OpenFace(script, m_Style, m_Variant, m_Bold, size);
}

TTF_Font* Font::FaceFor(char32_t c, TextScript script, int size, TextScript& used, bool& missing) const {
    if (script == TextScript::Common) {
        script = m_Home;
    }
    missing = false;
    TTF_Font* own = Face(script, size);
    if (own != nullptr && TTF_GlyphIsProvided32(own, c) != 0) {
        used = script;
        return own;
    }
    // Hangul and Kana are not tried as fallbacks; their faces come from the same CJK file as Han,
    // at another index.
    constexpr TextScript kChain[] = {TextScript::Latin, TextScript::Han, TextScript::Thai,
                                     TextScript::Devanagari};
    for (const TextScript other : kChain) {
        if (other == script) {
            continue;
        }
        TTF_Font* face = Face(other, size);
        if (face != nullptr && TTF_GlyphIsProvided32(face, c) != 0) {
            used = other;
            return face;
        }
    }
    missing = true;
    used = script;
    // This can still be null, when neither the script's own face nor the Latin one opens.
    return own != nullptr ? own : Face(TextScript::Latin, size);
}

} // namespace eng
