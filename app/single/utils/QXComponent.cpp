/*
 * Writes a layer onto an object and, when asked, depth-first onto its whole tree, each parent
 * before its children.
 */
#include "app/single/utils/QXComponent.h"

namespace Module::Utils {

void QXComponent::SetLayer(eng::Object* object, int layer, bool recursive) {
    if (object == nullptr) {
        return;
    }
    object->SetLayer(layer);
    if (recursive) {
        for (eng::Transform* child : object->GetTransform().Children()) {
            SetLayer(&child->GetObject(), layer, true);
        }
    }
}

void QXComponent::SetLayer(eng::Object* object, int layer, bool recursive, int onlyLayer) {
    if (object == nullptr) {
        return;
    }
    // A mismatch skips this object but not its subtree: with onlyLayer 0, a child on 0 below a
    // parent on 5 still changes.
    if (object->Layer() == onlyLayer) {
        object->SetLayer(layer);
    }
    if (recursive) {
        for (eng::Transform* child : object->GetTransform().Children()) {
            SetLayer(&child->GetObject(), layer, true, onlyLayer);
        }
    }
}

} // namespace Module::Utils
