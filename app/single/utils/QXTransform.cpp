/*
 * Resets, attaches, searches and clears transforms in the engine's object tree. Attaching builds
 * on the three local resets, and the layered form adds a recursive pass through QXComponent.
 * Downward searches recurse child by child and stop at the first match, while the upward one
 * follows the parents until none is left.
 */
#include "app/single/utils/QXTransform.h"

#include "app/single/utils/QXComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Module::Utils {

void QXTransform::ResetLocal(eng::Transform* transform) {
    ResetLocalScale(transform);
    ResetLocalRotation(transform);
    ResetLocalPosition(transform);
}

void QXTransform::ResetLocalScale(eng::Transform* transform) {
    if (transform != nullptr) {
        transform->SetLocalScale(glm::vec3(1.0f));
    }
}

void QXTransform::ResetLocalPosition(eng::Transform* transform) {
    if (transform != nullptr) {
        transform->SetLocalPosition(glm::vec3(0.0f));
    }
}

void QXTransform::ResetLocalRotation(eng::Transform* transform) {
    if (transform != nullptr) {
        // glm's quaternion constructor takes w first, so this is the identity rotation.
        transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void QXTransform::AttachChild(eng::Transform* parent, eng::Transform* child) {
    if (parent == nullptr || child == nullptr) {
        return;
    }
    child->SetParent(parent);
    // Comes after SetParent so that whatever local values the reparenting leaves are overwritten.
    ResetLocal(child);
}

void QXTransform::AttachChildWithLayer(eng::Transform* parent, eng::Transform* child) {
    if (parent == nullptr || child == nullptr) {
        return;
    }
    AttachChild(parent, child);
    SetLayer(&child->GetObject(), parent->GetObject().Layer());
}

void QXTransform::SetLayer(eng::Object* object, int layer) {
    QXComponent::SetLayer(object, layer, true);
}

void QXTransform::SetWorldScale(eng::Transform* transform, float scale) {
    if (transform == nullptr) {
        return;
    }
    // With the own local scale at one, the world scale read next is what the parents contribute.
    // With parents at 2 and a wanted 3, the local scale becomes 3 / 2 = 1.5; had an earlier local
    // 4 stayed, the reading would be 8 and the result 0.375.
    transform->SetLocalScale(glm::vec3(1.0f));
    const glm::vec3 world = transform->LossyScale();
    // A zero scale above cannot be undone from here; that axis keeps its one.
    const auto axis = [scale](float w) { return w != 0.0f ? scale / w : 1.0f; };
    // Each axis is divided on its own, which evens out uneven parents: a reading of (2, 4, 0) and
    // a scale of 8 give (4, 2, 1).
    transform->SetLocalScale(glm::vec3(axis(world.x), axis(world.y), axis(world.z)));
}

void QXTransform::CopyLocal(const eng::Transform* from, eng::Transform* to) {
    if (from == nullptr || to == nullptr) {
        return;
    }
    // Only local values are copied, so under different parents the two may still differ in world
    // space.
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
}

eng::Transform* QXTransform::Find(const eng::Transform* transform, std::string_view path) {
    return transform != nullptr ? transform->Find(path) : nullptr;
}

eng::Transform* QXTransform::FindDeep(const eng::Transform* transform, std::string_view name) {
    if (transform == nullptr) {
        return nullptr;
    }
    // The engine's Find is tried at this level before any descent, so its answer here wins over a
    // match further down.
    if (eng::Transform* found = transform->Find(name); found != nullptr) {
        return found;
    }
    for (const eng::Transform* child : transform->Children()) {
        if (eng::Transform* found = FindDeep(child, name); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

eng::Transform* QXTransform::FindChildOf(const eng::Transform* transform, const eng::Object* object) {
    if (transform == nullptr || object == nullptr) {
        return nullptr;
    }
    // Compares addresses, not names. The starting transform itself is not tested, so searching for
    // its own object gives null.
    for (eng::Transform* child : transform->Children()) {
        if (&child->GetObject() == object) {
            return child;
        }
    }
    for (const eng::Transform* child : transform->Children()) {
        if (eng::Transform* found = FindChildOf(child, object); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

eng::Transform* QXTransform::FindInParentsByName(eng::Transform* transform, std::string_view name) {
    // Begins with the transform itself, so its own name can match; a null start skips the loop.
    for (eng::Transform* t = transform; t != nullptr; t = t->Parent()) {
        if (t->GetObject().Name() == name) {
            return t;
        }
    }
    return nullptr;
}

void QXTransform::DestroyChildren(eng::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    // The counter stays one above the index because an unsigned value cannot drop below zero:
    // three children give indices 2, 1, 0. Going backwards keeps the remaining indices valid
    // whether or not a child leaves the list right away.
    for (std::size_t i = transform->ChildCount(); i > 0; --i) {
        eng::Destroy(&transform->Child(i - 1)->GetObject());
    }
}

void QXTransform::DestroyChildrenImmediate(eng::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    // Destroying at once detaches each child, so the list shrinks from its end.
    while (transform->ChildCount() > 0) {
        const std::size_t before = transform->ChildCount();
        eng::DestroyNow(&transform->Child(before - 1)->GetObject());
        // An unchanged count means the child did not go; stopping here keeps the loop from running
        // forever.
        if (transform->ChildCount() == before) {
            break;
        }
    }
}

} // namespace Module::Utils
