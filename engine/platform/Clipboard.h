#pragma once

#include <string>
#include <string_view>

namespace eng {

// The system clipboard. Where the video driver has none (headless runs) the
// text is kept inside the program, so copy and paste still pair up.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();
};

} // namespace eng
