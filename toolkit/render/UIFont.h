#pragma once

#include <string>

namespace eng {
class Font;
}

namespace tk {

// A font object that labels name by its resource path ("Font/Font_CommonUI")
// in place of a library font: a small file { "dynamicFont": "Noto Sans Bold" }
// naming the library font it draws with. The game switches that font while it
// runs (the interface font follows the display language), and every label
// naming the object draws with the new one from its next layout.
class UIFont {
public:
    UIFont(std::string path, eng::Font& font) : m_Path(std::move(path)), m_DynamicFont(&font) {}

    const std::string& Path() const { return m_Path; }
    eng::Font& DynamicFont() const { return *m_DynamicFont; }
    void SetDynamicFont(eng::Font& font) { m_DynamicFont = &font; }

private:
    std::string m_Path;
    eng::Font* m_DynamicFont;
};

} // namespace tk
