#pragma once

namespace tk {

// Makes every toolkit component known to templates by its type name
// ("tk::Panel", "tk::Sprite", ...). The game's registration calls it; tests and
// tools that load templates call it once before the first one. A second call
// changes nothing.
class ToolkitComponents {
public:
    static void Register();
};

} // namespace tk
