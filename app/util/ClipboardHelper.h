#pragma once

#include <string>
#include <string_view>

namespace Module {

// Clipboard text. The desktop has one system copy buffer, so the paste and
// copy forms and the plain forms reach the same text.
class ClipboardHelper {
public:
    static std::string GetText();
    static void SetText(std::string_view text);
    static std::string GetTextByPaste() { return GetText(); }
    static void SetTextByCopy(std::string_view text) { SetText(text); }
};

} // namespace Module
