/*
 * Copies and pastes text through SDL, with a string kept in the program for when the video driver
 * is absent, offscreen or dummy.
 */
#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>

namespace eng {
namespace {

std::string& Local() {
    static std::string text;
    return text;
}

bool HasSystemClipboard() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver != nullptr && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

} // namespace

void Clipboard::SetText(std::string_view text) {
    // The local copy also supplies the terminating zero that SDL needs and a string_view may lack.
    Local().assign(text);
    if (HasSystemClipboard()) {
        SDL_SetClipboardText(Local().c_str());
    }
}

std::string Clipboard::GetText() {
    if (HasSystemClipboard() && SDL_HasClipboardText() == SDL_TRUE) {
        char* text = SDL_GetClipboardText();
        std::string result = text != nullptr ? text : "";
        // SDL allocated this text, so SDL must free it.
        SDL_free(text);
        return result;
    }
    return Local();
}

} // namespace eng
