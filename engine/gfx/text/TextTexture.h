#pragma once

#include "engine/gfx/Texture.h"
#include "engine/gfx/text/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

// A label's picture: laid out and rasterised again only when its text, font or
// settings change, so an unchanged label costs nothing per frame.
class TextTexture {
public:
    // Returns true when the picture was made again.
    bool Set(const Font& font, std::string_view text, const TextSettings& settings);

    const Texture* GetTexture() const { return m_Texture.get(); }
    const TextLayout& Layout() const { return m_Layout; }
    int Width() const { return m_Layout.Width(); }
    int Height() const { return m_Layout.Height(); }
    int RenderCount() const { return m_RenderCount; }

private:
    const Font* m_Font = nullptr;
    std::string m_Text;
    TextSettings m_Settings;
    bool m_Built = false;
    TextLayout m_Layout;
    std::unique_ptr<Texture> m_Texture;
    int m_RenderCount = 0;
};

} // namespace eng
