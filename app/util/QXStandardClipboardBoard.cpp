/*
 * Forwards both calls to ClipboardHelper, so the board holds no state of its own.
 */
#include "app/util/QXStandardClipboardBoard.h"

#include "app/util/ClipboardHelper.h"

void QXStandardClipboardBoard::SetText(std::string_view text) {
    Module::ClipboardHelper::SetText(text);
}

std::string QXStandardClipboardBoard::GetText() {
    return Module::ClipboardHelper::GetText();
}
