#pragma once

namespace eng {

// Makes the drawing, sound and particle components known to templates by
// their type names ("eng::SpriteRenderer", ...).
class EngineComponents {
public:
    static void Register();
};

} // namespace eng
