#pragma once

#include <string>

namespace eng {

// A loaded scene as game code sees it: a handle and the name it was loaded by.
struct Scene {
    int handle = -1;
    std::string name;

    bool IsValid() const { return handle >= 0; }
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

enum class LoadSceneMode { Single = 0, Additive = 1, MaxCount = 2 };

} // namespace eng
