#pragma once

#include <cstdint>

// The status bar's window flags. A desktop window has none to set, so the flags
// asked for last are only kept.
class QXStatusBar {
public:
    static void SetWindowFlags(int32_t flags) { ms_WindowFlags = flags; }
    static int32_t GetWindowFlags() { return ms_WindowFlags; }

private:
    static inline int32_t ms_WindowFlags = 0;
};
