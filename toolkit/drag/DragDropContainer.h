#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tk {

// A drop surface: an item released over it (or over anything below it) moves
// under the re-parent target, or under this object when none is set.
class DragDropContainer : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;

    eng::Object& Target() const;

    eng::Ref<eng::Object> m_ReparentTarget;
};

} // namespace tk
