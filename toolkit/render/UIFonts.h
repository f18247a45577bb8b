#pragma once

#include <string_view>

namespace eng {
class FontLibrary;
}

namespace tk {

class UIFont;

// The font library every label measures and draws with, and the font objects
// labels name by resource path.
class UIFonts {
public:
    static eng::FontLibrary& Library();
    // The font object at a resource path (a ".json" file under the resource
    // folders), loaded on first use and kept for the whole run, so a switch of
    // its font holds whatever the resource cache drops; null when the path
    // names no such file or the file is broken (reported once). A file naming
    // a font the library lacks draws with the library's default.
    static UIFont* Find(std::string_view path);
};

} // namespace tk
