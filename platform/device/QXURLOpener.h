#pragma once

#include <functional>
#include <string>

// Hands a URL (file: URLs included) to the system. Until the platform's
// opener attaches itself nothing opens and the call answers false.
class QXURLOpener {
public:
    using Opener = std::function<bool(const std::string& url)>;

    static bool Open(const std::string& url);

    // The platform attaches its opener here; an empty one detaches it.
    static void SetOpener(Opener opener);
};
