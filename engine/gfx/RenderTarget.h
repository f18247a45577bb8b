#pragma once

#include "engine/gfx/Texture.h"

#include <memory>

namespace eng {

// An offscreen colour buffer: draw into it between Bind and Unbind, then use
// its texture. Unlike a loaded picture its first row is the bottom of what was
// drawn, so v = 0 is the bottom.
class RenderTarget {
public:
    static std::unique_ptr<RenderTarget> Create(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind();
    // Returns to the window's framebuffer with the viewport it had before Bind.
    void Unbind();

    // Stretches what was drawn over (0, 0, width, height) of the bound
    // framebuffer, smoothing between pixels.
    void StretchTo(int width, int height) const;

    const Texture& ColorTexture() const { return *m_Texture; }
    int Width() const { return m_Texture->Width(); }
    int Height() const { return m_Texture->Height(); }

private:
    RenderTarget() = default;

    unsigned m_Fbo = 0;
    std::unique_ptr<Texture> m_Texture;
    int m_SavedViewport[4] = {0, 0, 0, 0};
    int m_SavedFbo = 0;
};

} // namespace eng
