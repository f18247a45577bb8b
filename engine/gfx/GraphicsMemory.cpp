#include "engine/gfx/GraphicsMemory.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace eng {
namespace {

// From GL_NVX_gpu_memory_info and GL_ATI_meminfo; values come in kilobytes.
constexpr GLenum kNvidiaDedicatedKB = 0x9047;
constexpr GLenum kAtiTextureFreeKB = 0x87FC;

} // namespace

int GraphicsMemory::SizeMB() {
    if (ms_SizeMB >= 0) {
        return ms_SizeMB;
    }
    // Without a context only the shared answer can be given; it is not kept,
    // so that a driver's own answer wins once a context exists.
    if (SDL_GL_GetCurrentContext() == nullptr) {
        return SDL_GetSystemRAM();
    }
    ms_SizeMB = Measure();
    return ms_SizeMB;
}

void GraphicsMemory::SetSizeMB(int megabytes) {
    ms_SizeMB = megabytes < 0 ? -1 : megabytes;
}

int GraphicsMemory::Measure() {
    GLint kilobytes[4] = {0, 0, 0, 0};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(kNvidiaDedicatedKB, kilobytes);
    } else if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        glGetIntegerv(kAtiTextureFreeKB, kilobytes);
    }
    if (kilobytes[0] > 0) {
        return kilobytes[0] / 1024;
    }
    return SDL_GetSystemRAM();
}

} // namespace eng
