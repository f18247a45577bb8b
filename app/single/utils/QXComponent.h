/*
 * Puts null checks around the engine's component lookups and adds walks of its own over the object
 * tree. The walk for a single result stops at the first hit, whereas the collecting walk appends
 * to the caller's list and runs to the end. Results are raw pointers that carry no ownership, and
 * null or an empty list stands for nothing found.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <string_view>
#include <vector>

namespace Module::Utils {

// Finding and adding components; a missing object gives none.
class QXComponent {
public:
    template <typename T> static T* Get(const eng::Object* object) {
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // The engine's search: the object and its active descendants.
    template <typename T> static T* GetInChildren(const eng::Object* object) {
        return object != nullptr ? object->GetComponentInChildren<T>() : nullptr;
    }
    // Checks twice for null, once for the object and once for the child that the lookup may not
    // find. T is then sought on that child alone, not below it.
    template <typename T> static T* GetInChild(const eng::Object* object, std::size_t childIndex) {
        const eng::Transform* child = object != nullptr ? object->GetTransform().Child(childIndex) : nullptr;
        return child != nullptr ? child->GetObject().GetComponent<T>() : nullptr;
    }
    template <typename T> static T* GetInChild(const eng::Object* object, std::string_view childPath) {
        const eng::Transform* child = object != nullptr ? object->GetTransform().Find(childPath) : nullptr;
        return child != nullptr ? child->GetObject().GetComponent<T>() : nullptr;
    }
    template <typename T> static T* FindInParents(const eng::Object* object) {
        return object != nullptr ? object->GetComponentInParent<T>() : nullptr;
    }
    // Pre-order, inactive objects included.
    template <typename T> static T* FindInChildren(const eng::Object* object) {
        if (object == nullptr) {
            return nullptr;
        }
        // The object's own component wins over those of its descendants, and a hit in an earlier
        // child's subtree wins over one in a later child.
        if (T* own = object->GetComponent<T>(); own != nullptr) {
            return own;
        }
        for (const eng::Transform* child : object->GetTransform().Children()) {
            if (T* found = FindInChildren<T>(&child->GetObject()); found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }
    // Appends without clearing, so a list that already holds two entries keeps them in front of
    // the new ones.
    template <typename T> static void FindInChildren(const eng::Object* object, std::vector<T*>& list) {
        Collect(object, true, list);
    }
    template <typename T> static void CollectInChildren(const eng::Object* object, std::vector<T*>& list) {
        Collect(object, true, list);
    }
    template <typename T>
    static void Collect(const eng::Object* object, bool recursive, std::vector<T*>& list) {
        if (object == nullptr) {
            return;
        }
        // Adds at most one T per object, the one GetComponent gives; GetComponents below asks for
        // all of them.
        if (T* own = object->GetComponent<T>(); own != nullptr) {
            list.push_back(own);
        }
        if (recursive) {
            for (const eng::Transform* child : object->GetTransform().Children()) {
                Collect(&child->GetObject(), true, list);
            }
        }
    }
    // Every T on the object; without any, the first non-empty answer of a child.
    template <typename T> static std::vector<T*> GetComponents(const eng::Object* object) {
        std::vector<T*> found;
        if (object == nullptr) {
            return found;
        }
        object->GetComponents<T>(found);
        for (const eng::Transform* child : object->GetTransform().Children()) {
            // Tested before each child, so hits on the object itself skip the children, and the
            // first subtree with a hit ends the search. If child A has none, B has two and C has
            // one, the result is B's two.
            if (!found.empty()) {
                break;
            }
            found = GetComponents<T>(&child->GetObject());
        }
        return found;
    }
    template <typename T> static T* GetOrAdd(eng::Object* object, bool alwaysAdd) {
        if (object == nullptr) {
            return nullptr;
        }
        // With alwaysAdd the lookup is skipped, so a new T is requested even when the object
        // already has one.
        if (!alwaysAdd) {
            if (T* existing = object->GetComponent<T>(); existing != nullptr) {
                return existing;
            }
        }
        return object->AddComponent<T>();
    }

    static void SetLayer(eng::Object* object, int layer, bool recursive);
    // Only objects on `onlyLayer` change; the walk goes through all descendants.
    static void SetLayer(eng::Object* object, int layer, bool recursive, int onlyLayer);
    static void Destroy(eng::Component* component) { eng::Destroy(component); }
};

} // namespace Module::Utils
