#include "toolkit/render/UIFonts.h"

#include "engine/gfx/text/FontLibrary.h"

namespace tk {

eng::FontLibrary& UIFonts::Library() {
    static eng::FontLibrary library;
    return library;
}

} // namespace tk
