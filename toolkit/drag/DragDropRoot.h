#pragma once

#include "engine/core/Component.h"

namespace tk {

// Where dragged items live while they are dragged, so that they draw above
// the list they came from. The most recently enabled one is used.
class DragDropRoot : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static DragDropRoot* Current();
};

} // namespace tk
