/*
 * Passes text straight to and from the engine's clipboard, keeping no copy here.
 */
#include "app/util/ClipboardHelper.h"

#include "engine/platform/Clipboard.h"

namespace Module {

std::string ClipboardHelper::GetText() {
    return eng::Clipboard::GetText();
}

void ClipboardHelper::SetText(std::string_view text) {
    eng::Clipboard::SetText(text);
}

} // namespace Module
