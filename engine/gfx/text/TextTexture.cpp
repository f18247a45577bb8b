/*
 * Redraws a label's texture when the font address, text or settings differ from the last call: it
 * builds the layout, renders a surface and uploads it into the existing texture or a new one.
 */
#include "engine/gfx/text/TextTexture.h"

#include <SDL2/SDL.h>

namespace eng {

bool TextTexture::Set(const Font& font, std::string_view text, const TextSettings& settings) {
    if (m_Built && m_Font == &font && m_Text == text && m_Settings == settings) {
        return false;
    }
    m_Built = true;
    m_Font = &font;
    m_Text.assign(text);
    m_Settings = settings;
    m_Layout.Build(font, m_Text, settings);
    ++m_RenderCount;
    SDL_Surface* surface = m_Layout.Render();
    // No surface means nothing to draw, so the old picture is dropped.
    if (surface == nullptr) {
        m_Texture.reset();
        return true;
    }
    if (m_Texture) {
        m_Texture->Update(surface);
    } else {
        std::string error;
        m_Texture = Texture::FromSurface(surface, error);
    }
    SDL_FreeSurface(surface);
    return true;
}

} // namespace eng
