/*
 * Wraps a framebuffer object whose colour attachment is an ordinary texture. Bind saves the
 * caller's draw framebuffer and viewport in the target, and Unbind puts them back, so the two must
 * be called in pairs. StretchTo copies the result out afterwards.
 */
#include "engine/gfx/RenderTarget.h"

#include <epoxy/gl.h>

#include <vector>

namespace eng {

std::unique_ptr<RenderTarget> RenderTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    const std::vector<uint8_t> clear(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    target->m_Texture = Texture::FromPixels(width, height, clear.data());
    glGenFramebuffers(1, &target->m_Fbo);
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, target->m_Fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->m_Texture->Id(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // The early return destroys `target`, whose destructor deletes the framebuffer made above.
    if (!complete) {
        return nullptr;
    }
    return target;
}

RenderTarget::~RenderTarget() {
    if (m_Fbo != 0) {
        glDeleteFramebuffers(1, &m_Fbo);
    }
}

// There is one saved slot per target: different targets can nest, but a second Bind of the same
// one would overwrite the state to return to.
void RenderTarget::Bind() {
    glGetIntegerv(GL_VIEWPORT, m_SavedViewport);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_SavedFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    glViewport(0, 0, Width(), Height());
}

void RenderTarget::Unbind() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_SavedFbo));
    glViewport(m_SavedViewport[0], m_SavedViewport[1], m_SavedViewport[2], m_SavedViewport[3]);
}

// Only the read binding changes, so the copy lands in whatever is bound for drawing; call it after
// Unbind.
void RenderTarget::StretchTo(int width, int height) const {
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Fbo);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
}

} // namespace eng
