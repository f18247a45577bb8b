#pragma once

#include "engine/gfx/text/TextLayout.h"
#include "engine/gfx/text/TextTexture.h"
#include "toolkit/core/Widget.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace eng {
class Font;
}

namespace tk {

class UIFont;

// Text in a named font at a pixel size, wrapped at the widget's width when
// word wrap is on, drawn from the widget's top edge. The name is a library
// font ("Noto Sans Bold") or the resource path of a font object
// ("Font/Font_CommonUI"), whose font may change under the label.
//
// "[url=LINK]words[/url]" in the text shows the words and ties LINK to them;
// markup without its closing part shows as written.
class Label : public Widget {
public:
    void Describe(eng::Fields& fields) override;
    void Draw(UIDrawContext& context) override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    const std::string& FontName() const { return m_FontName; }
    void SetFontName(std::string name);
    // What the name stands for now.
    eng::Font& GetFont() const;
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    int SpacingY() const { return m_SpacingY; }
    void SetSpacingY(int spacing);
    bool WordWrap() const { return m_WordWrap; }
    void SetWordWrap(bool wrap);
    eng::TextAlign Alignment() const { return m_Alignment; }
    void SetAlignment(eng::TextAlign align);

    // Size of the laid out text.
    glm::ivec2 PrintedSize();
    int LineCount();
    // The text with a line feed wherever a wrapped line ends.
    std::string WrappedText();
    // The link of the words drawn at a world point; empty off every link.
    std::string GetUrlAtPosition(const glm::vec3& world);

protected:
    void OnResize() override { m_Dirty = true; }

private:
    struct Link {
        std::size_t m_Begin = 0; // byte range in the shown text
        std::size_t m_End = 0;
        std::string m_Url;
    };

    eng::TextSettings Settings() const;
    const eng::TextLayout& Layout();
    // The text without its markup.
    const std::string& ShownText();

    std::string m_Text;
    std::string m_Shown;
    std::vector<Link> m_Links;
    bool m_MarkupDirty = true;
    std::string m_FontName = "Noto Sans";
    int m_FontSize = 24;
    int m_SpacingY = 0;
    bool m_WordWrap = true;
    eng::TextAlign m_Alignment = eng::TextAlign::Left;
    // The name is looked up once; a font object is asked for its font each time.
    mutable bool m_FontResolved = false;
    mutable eng::Font* m_LibraryFont = nullptr;
    mutable const UIFont* m_UIFont = nullptr;
    const eng::Font* m_LayoutFont = nullptr;
    eng::TextLayout m_Layout;
    eng::TextTexture m_Picture;
    bool m_Dirty = true;
};

} // namespace tk
