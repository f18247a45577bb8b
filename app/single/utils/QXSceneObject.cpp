/*
 * Clones, switches and destroys engine objects. Both clone forms share the one-argument
 * Instantiate, which turns a null original into a null clone. A single object is switched through
 * ActivateWithWidgets, children directly through their own SetActive.
 */
#include "app/single/utils/QXSceneObject.h"

#include "app/single/utils/QXWidgetActivation.h"
#include "engine/core/Object.h"
#include "engine/templates/Instantiate.h"

namespace Module::Utils {

eng::Object* QXSceneObject::Instantiate(const eng::Object* original) {
    return original != nullptr ? eng::Clone(*original) : nullptr;
}

eng::Object* QXSceneObject::Instantiate(const eng::Object* original, const glm::vec3& position,
                                        const glm::quat& rotation) {
    eng::Object* clone = Instantiate(original);
    if (clone != nullptr) {
        // The pose is set on the finished clone, so the original keeps its own.
        clone->GetTransform().SetPosition(position);
        clone->GetTransform().SetRotation(rotation);
    }
    return clone;
}

void QXSceneObject::SetActive(eng::Object* object, bool state) {
    // Compares the object's own flag, so an object switched on below an inactive parent already
    // counts as on and is left alone.
    if (object != nullptr && object->ActiveSelf() != state) {
        ActivateWithWidgets(*object, state);
    }
}

// Reaches direct children only; the flags of deeper descendants are not written here.
void QXSceneObject::SetActiveChildren(eng::Object* object, bool state) {
    if (object == nullptr) {
        return;
    }
    const eng::Transform& transform = object->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        eng::Object& child = transform.Child(i)->GetObject();
        if (child.ActiveSelf() != state) {
            child.SetActive(state);
        }
    }
}

void QXSceneObject::Destroy(eng::Object* object) {
    eng::Destroy(object);
}

void QXSceneObject::Destroy(eng::Object* object, float delaySeconds) {
    eng::Destroy(object, delaySeconds);
}

void QXSceneObject::Destroy(eng::Component* component) {
    eng::Destroy(component);
}

void QXSceneObject::DestroyImmediate(eng::Object* object) {
    eng::DestroyNow(object);
}

void QXSceneObject::DeactivateAndDestroy(eng::Object* object) {
    if (object != nullptr) {
        // Switched off before the destroy is requested, so the object is already inactive however
        // long the engine takes to remove it.
        object->SetActive(false);
        eng::Destroy(object);
    }
}

} // namespace Module::Utils
