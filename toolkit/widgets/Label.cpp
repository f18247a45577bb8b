/*
 * Strips link markup from a text, lays the rest out in a font and draws it as one textured quad.
 * Setters and Describe only mark things stale; ShownText, GetFont and Layout bring them up to date
 * on demand. ShownText also records the links as byte ranges of the stripped text, the same text
 * the layout is built from, so a point can be traced to a byte and then to a link. Draw and
 * GetUrlAtPosition place the text by the same rules and must stay in agreement.
 */
#include "toolkit/widgets/Label.h"

#include "engine/gfx/text/FontLibrary.h"
#include "engine/templates/Fields.h"
#include "toolkit/render/UIDrawContext.h"
#include "toolkit/render/UIFont.h"
#include "toolkit/render/UIFonts.h"

#include <algorithm>
#include <string_view>

namespace tk {

void Label::Describe(eng::Fields& fields) {
    Widget::Describe(fields);
    fields("text", m_Text);
    fields("font", m_FontName);
    fields("fontSize", m_FontSize);
    fields("spacingY", m_SpacingY);
    fields("wordWrap", m_WordWrap);
    fields("alignment", m_Alignment);
    // Fields are written directly, past the setters, so everything derived from them is marked
    // stale. Describe also runs when CallMethod searches for a method; then the flags merely cost
    // a rebuild.
    m_FontResolved = false;
    m_Dirty = true;
    m_MarkupDirty = true;
}

void Label::SetText(std::string text) {
    if (text != m_Text) {
        m_Text = std::move(text);
        // Both flags are needed: Draw and LineCount call ShownText first, which clears the markup
        // flag, and m_Dirty still makes Layout rebuild.
        m_Dirty = true;
        m_MarkupDirty = true;
    }
}

// "Go [url=a]here[/url]!" has its opening at 3, the bracket ending the link at 9 and the closing
// part at 14. It shows "Go here!" with the link "a" on bytes 3 to 7, end excluded. An opening
// pairs with the next closing part, so a second opening between them shows as text.
const std::string& Label::ShownText() {
    if (!m_MarkupDirty) {
        return m_Shown;
    }
    m_MarkupDirty = false;
    m_Shown.clear();
    m_Links.clear();
    constexpr std::string_view kOpen = "[url=";
    constexpr std::string_view kClose = "[/url]";
    const std::string_view text = m_Text;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find(kOpen, at);
        // A failed search passes npos on to the next one, so the single test of close covers a
        // missing opening, bracket or closing part.
        const std::size_t urlEnd =
            open == std::string_view::npos ? open : text.find(']', open + kOpen.size());
        const std::size_t close = urlEnd == std::string_view::npos ? urlEnd : text.find(kClose, urlEnd + 1);
        if (close == std::string_view::npos) {
            break;
        }
        m_Shown.append(text.substr(at, open - at));
        Link link;
        link.m_Begin = m_Shown.size();
        m_Shown.append(text.substr(urlEnd + 1, close - urlEnd - 1));
        link.m_End = m_Shown.size();
        link.m_Url = std::string(text.substr(open + kOpen.size(), urlEnd - open - kOpen.size()));
        m_Links.push_back(std::move(link));
        at = close + kClose.size();
    }
    // Takes the text after the last link, or from an unfinished opening onwards, as written.
    m_Shown.append(text.substr(std::min(at, text.size())));
    return m_Shown;
}

void Label::SetFontName(std::string name) {
    if (name != m_FontName) {
        m_FontName = std::move(name);
        m_FontResolved = false;
        m_Dirty = true;
    }
}

void Label::SetFontSize(int size) {
    size = std::max(1, size);
    if (size != m_FontSize) {
        m_FontSize = size;
        m_Dirty = true;
    }
}

void Label::SetSpacingY(int spacing) {
    if (spacing != m_SpacingY) {
        m_SpacingY = spacing;
        m_Dirty = true;
    }
}

void Label::SetWordWrap(bool wrap) {
    if (wrap != m_WordWrap) {
        m_WordWrap = wrap;
        m_Dirty = true;
    }
}

void Label::SetAlignment(eng::TextAlign align) {
    if (align != m_Alignment) {
        m_Alignment = align;
        m_Dirty = true;
    }
}

eng::Font& Label::GetFont() const {
    eng::FontLibrary& fonts = UIFonts::Library();
    if (!m_FontResolved) {
        m_FontResolved = true;
        m_LibraryFont = fonts.Get(m_FontName);
        // Library fonts win over font objects of the same name; a name unknown to both falls
        // through to the library's default font.
        m_UIFont = m_LibraryFont == nullptr ? UIFonts::Find(m_FontName) : nullptr;
    }
    if (m_UIFont != nullptr) {
        return m_UIFont->DynamicFont();
    }
    return m_LibraryFont != nullptr ? *m_LibraryFont : fonts.Default();
}

eng::TextSettings Label::Settings() const {
    eng::TextSettings s;
    // Clamped again because Describe can store a size that SetFontSize would have raised to 1.
    s.m_Size = std::max(1, m_FontSize);
    // 0 is what is passed with word wrap off, so a wrapped label of no width passes 1 instead.
    s.m_MaxWidth = m_WordWrap ? std::max(1, Width()) : 0;
    s.m_LineSpacing = m_SpacingY;
    s.m_Align = m_Alignment;
    return s;
}

const eng::TextLayout& Label::Layout() {
    const eng::Font& font = GetFont();
    // Comparing the font's address catches a font object that has switched fonts, which sets no
    // flag here.
    if (m_Dirty || m_MarkupDirty || m_LayoutFont != &font) {
        m_Dirty = false;
        m_LayoutFont = &font;
        m_Layout.Build(font, ShownText(), Settings());
    }
    return m_Layout;
}

glm::ivec2 Label::PrintedSize() {
    const eng::TextLayout& layout = Layout();
    return {layout.Width(), layout.Height()};
}

int Label::LineCount() {
    return ShownText().empty() ? 0 : int(Layout().Lines().size());
}

std::string Label::WrappedText() {
    const eng::TextLayout& layout = Layout();
    std::string out;
    for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
        const eng::TextLayout::Line& line = layout.Lines()[i];
        if (i > 0) {
            out += '\n';
        }
        // An empty line has no last run to index; it adds only its line feed, so "ab", an empty
        // line and "cd" give two feeds in a row.
        if (line.m_RunCount == 0) {
            continue;
        }
        const auto& first = layout.Runs()[line.m_FirstRun];
        const auto& last = layout.Runs()[line.m_FirstRun + line.m_RunCount - 1];
        out.append(layout.Text(), first.m_Begin, last.m_End - first.m_Begin);
    }
    return out;
}

std::string Label::GetUrlAtPosition(const glm::vec3& world) {
    const eng::TextLayout& layout = Layout();
    // Layout() must come first, since it refreshes m_Links when the markup is stale.
    if (m_Links.empty()) {
        return {};
    }
    const glm::vec3 local = GetTransform().InverseTransformPoint(world);
    const glm::vec4 rect = LocalRect();
    const float w = float(layout.Width());
    // With a rect from -50 to 50 and a text 40 wide, the left edge is -50, -20 when centred or 10
    // when aligned right.
    float left = rect.x;
    if (m_Alignment == eng::TextAlign::Center) {
        left = (rect.x + rect.z - w) * 0.5f;
    } else if (m_Alignment == eng::TextAlign::Right) {
        left = rect.z - w;
    }
    // The layout measures down from its top, while local y grows upwards from the widget's bottom
    // edge.
    const auto byte = layout.ByteAt(local.x - left, rect.w - local.y);
    if (!byte) {
        return {};
    }
    for (const Link& link : m_Links) {
        if (*byte >= link.m_Begin && *byte < link.m_End) {
            return link.m_Url;
        }
    }
    return {};
}

void Label::Draw(UIDrawContext& context) {
    if (ShownText().empty()) {
        return;
    }
    m_Picture.Set(GetFont(), m_Shown, Settings());
    const eng::Texture* texture = m_Picture.GetTexture();
    if (texture == nullptr) {
        return;
    }
    const glm::vec4 rect = LocalRect();
    const float w = float(m_Picture.Width());
    const float h = float(m_Picture.Height());
    float left = rect.x;
    if (m_Alignment == eng::TextAlign::Center) {
        left = (rect.x + rect.z - w) * 0.5f;
    } else if (m_Alignment == eng::TextAlign::Right) {
        left = rect.z - w;
    }
    const float top = rect.w;
    const eng::Transform& t = GetTransform();
    // Bottom left, top left, top right, bottom right. The size is the picture's own, not the
    // widget's, so the text is not stretched.
    const glm::vec3 corners[4] = {
        t.TransformPoint({left, top - h, 0.0f}), t.TransformPoint({left, top, 0.0f}),
        t.TransformPoint({left + w, top, 0.0f}), t.TransformPoint({left + w, top - h, 0.0f})};
    glm::vec4 color = Color();
    color.a = FinalAlpha();
    // v is 1 at the bottom and 0 at the top, which puts the picture's first row at the top of the
    // quad.
    context.AddQuad(*this, corners, {0.0f, 1.0f, 1.0f, 0.0f}, color, texture, nullptr);
}

} // namespace tk
