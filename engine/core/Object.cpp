/*
 * Holds the object operations that need the world or the hierarchy. They record the change on the
 * object or its root first, then hand over to World, which runs the component hooks.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace eng {

Object* Object::Create(std::string name, Object* parent) {
    return World::Get().CreateObject(name, parent);
}

void Object::SetActive(bool active) {
    if (m_ActiveSelf == active || m_Destroyed) {
        return;
    }
    // Written before the call, because the world derives the hierarchy state from this flag.
    m_ActiveSelf = active;
    World::Get().OnActiveChanged(*this);
}

void Object::SetKeepAcrossScenes(bool keep) {
    Object& root = m_Transform.Root().GetObject();
    root.m_KeepAcrossScenes = keep;
}

bool Object::KeepAcrossScenes() const {
    // The cast only reaches the non-const Root(), which changes nothing. A child's own copy of the
    // flag is ignored.
    return const_cast<Transform&>(m_Transform).Root().GetObject().m_KeepAcrossScenes;
}

int Object::SceneHandle() const {
    return const_cast<Transform&>(m_Transform).Root().GetObject().m_Scene;
}

Object* Object::Parent() const {
    const Transform* parent = m_Transform.Parent();
    return parent != nullptr ? &parent->GetObject() : nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
    if (!component) {
        return;
    }
    // Taken before the move empties the pointer; the component itself stays at the same address.
    Component& c = *component;
    c.m_Object = this;
    m_Components.push_back(std::move(component));
    if (m_Destroyed) {
        // Added during the object's own destruction: it goes with it, unheard.
        c.m_Destroyed = true;
        c.MarkDead();
        return;
    }
    // Awake and OnEnable can run inside this call, so the owner and the list entry must already be
    // in place.
    World::Get().OnComponentAdded(c);
}

Object* Object::Find(std::string_view name) {
    return World::Get().Find(name);
}

Object* Object::FindWithTag(std::string_view tag) {
    return World::Get().FindWithTag(tag);
}

void Destroy(Object* object, double delaySeconds) {
    if (object != nullptr) {
        World::Get().Destroy(*object, delaySeconds);
    }
}

void Destroy(Component* component) {
    if (component != nullptr) {
        World::Get().Destroy(*component);
    }
}

void DestroyNow(Object* object) {
    if (object != nullptr) {
        World::Get().DestroyNow(*object);
    }
}

void DestroyNow(Component* component) {
    if (component != nullptr) {
        World::Get().DestroyNow(*component);
    }
}

} // namespace eng
