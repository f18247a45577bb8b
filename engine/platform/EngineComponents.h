#pragma once

namespace eng {

// Makes every engine component known to templates by its type name
// ("eng::Camera", "eng::SpriteRenderer", ...). App calls it at start-up; tests
// and tools that load templates without App call it themselves. A second call
// changes nothing.
class EngineComponents {
public:
    static void Register();
};

} // namespace eng
