#pragma once

namespace eng {
class FontLibrary;
}

namespace tk {

// The font library every label measures and draws with.
class UIFonts {
public:
    static eng::FontLibrary& Library();
};

} // namespace tk
