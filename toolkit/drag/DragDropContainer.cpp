/*
 * Picks the object that takes dropped items, reading the reference on each call so an empty one
 * falls back.
 */
#include "toolkit/drag/DragDropContainer.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"

namespace tk {

void DragDropContainer::Describe(eng::Fields& fields) {
    fields("reparentTarget", m_ReparentTarget);
}

eng::Object& DragDropContainer::Target() const {
    eng::Object* target = m_ReparentTarget.Get();
    return target != nullptr ? *target : GetObject();
}

} // namespace tk
