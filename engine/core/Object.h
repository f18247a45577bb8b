#pragma once

#include "engine/core/Component.h"
#include "engine/core/RefTarget.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// A node of the world: a name, an active flag, a tag and a layer, one transform
// and the components that give it behaviour. The engine owns every object; game
// code keeps Ref<Object> across frames and raw pointers only within a call.
class Object final : public RefTarget {
public:
    // The new object belongs to the active scene (or to its parent's tree).
    static Object* Create(std::string name = "Object", Object* parent = nullptr);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // True once Destroy was asked for, also while the object still exists until
    // the end of the frame.
    bool IsDestroying() const { return m_DestroyQueued; }

    // Marks the object's tree to survive single-mode scene loads. Only a root can
    // carry the mark; a child follows its root, so this marks the root.
    void SetKeepAcrossScenes(bool keep);
    bool KeepAcrossScenes() const;
    // The scene that owns this object's tree.
    int SceneHandle() const;

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Object* Parent() const;

    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->m_Destroyed) {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->m_Destroyed) {
                out.push_back(typed);
            }
        }
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>(); own != nullptr) {
            return own;
        }
        for (const Transform* child : m_Transform.Children()) {
            if (T* found = child->GetObject().GetComponentInChildren<T>(includeInactive); found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return;
        }
        GetComponents<T>(out);
        for (const Transform* child : m_Transform.Children()) {
            child->GetObject().GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    // This object first, then up the parent chain.
    template <typename T> T* GetComponentInParent() const {
        for (const Object* o = this; o != nullptr; o = o->Parent()) {
            if (T* found = o->GetComponent<T>(); found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Searches the whole world for the first active object with that name or tag.
    static Object* Find(std::string_view name);
    static Object* FindWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class World;

    explicit Object(std::string name) : m_Name(std::move(name)), m_Transform(*this) {}
    void Attach(std::unique_ptr<Component> component);

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_DestroyQueued = false;
    bool m_Destroyed = false;
    bool m_KeepAcrossScenes = false;
    int m_Scene = 0;
    std::size_t m_Slot = 0; // index in the world's object list
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
};

// Destroys the object (its children with it) at the end of the frame, or when
// `delaySeconds` of scaled time have passed. A component alone can go too.
void Destroy(Object* object, double delaySeconds = 0.0);
void Destroy(Component* component);
// Destroys at once: OnDisable and OnDestroy run now and every Ref empties.
void DestroyNow(Object* object);
void DestroyNow(Component* component);

} // namespace eng

namespace eng {

template <typename T, typename... Args> T* Component::AddComponent(Args&&... args) {
    return m_Object->AddComponent<T>(std::forward<Args>(args)...);
}
template <typename T> T* Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_Object->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const {
    return m_Object->GetComponentInParent<T>();
}

} // namespace eng
