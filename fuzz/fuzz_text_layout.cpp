// Any bytes as a label's text, laid out at a few widths: broken UTF-8, marks
// without a base, lone viramas and endless words must never crash the layout.
#include "engine/gfx/text/FontLibrary.h"
#include "engine/gfx/text/TextLayout.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

eng::FontLibrary& Fonts() {
    static eng::FontLibrary fonts;
    return fonts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 512) {
        return 0;
    }
    // The first byte picks the font and the width; the rest is the text.
    const char* const languages[] = {"en", "ko", "ja", "th", "hi", "zh-Hant"};
    eng::Font& font = Fonts().ForLanguage(languages[data[0] % 6]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    eng::TextLayout layout;
    for (const int width : {0, 1, 40, 200}) {
        eng::TextSettings settings;
        settings.m_Size = 16;
        settings.m_MaxWidth = width;
        settings.m_Align = static_cast<eng::TextAlign>(data[0] % 3);
        layout.Build(font, text, settings);
        for (const auto& run : layout.Runs()) {
            if (run.m_End < run.m_Begin || run.m_End > text.size()) {
                __builtin_trap();
            }
        }
    }
    if (SDL_Surface* picture = layout.Render()) {
        SDL_FreeSurface(picture);
    }
    return 0;
}
