#pragma once

namespace tk {

// Makes every toolkit component known to templates by its type name
// ("tk::Panel", "tk::Sprite", ...). The program calls it once before it loads
// the first template.
class ToolkitComponents {
public:
    static void Register();
};

} // namespace tk
