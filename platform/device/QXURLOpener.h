#pragma once

#include <string>

// Hands a link to the desktop's opener, xdg-open, started without a shell.
// Only http and https links without control characters and file: links of
// existing files go; every other link is refused and logged.
class QXURLOpener {
public:
    // True once the opener has started; false for a refused link or an opener
    // that is missing or would not start.
    static bool Open(const std::string& url);
};
