#pragma once

#include <dlfcn.h>

#include <initializer_list>

// Mesa unloads its software driver when the last window closes, and the
// driver's one-time allocations then look leaked to the leak checker. A test
// program that opens windows keeps the driver loaded for its whole life, so
// only our own leaks are reported.
inline bool KeepGlDriverLoaded() {
    for (const char* file : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"}) {
        if (dlopen(file, RTLD_NOW | RTLD_NODELETE) != nullptr) {
            return true;
        }
    }
    return false;
}

[[maybe_unused]] static const bool kGlDriverKept = KeepGlDriverLoaded();
