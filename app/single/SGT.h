#pragma once

#include "app/single/QXTypeName.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Module {

// Holds the one app-wide instance of T. A plain class is held as an object the
// holder owns (or one handed in with Set, which it does not own); a component
// class is held on an engine object kept across scene loads, and the slot reads
// empty once the engine has destroyed that object.
template <typename T> class SGT {
    static constexpr bool IsComponent = std::is_base_of_v<eng::Component, T>;

public:
    static T* Instance() {
        if constexpr (IsComponent) {
            return ms_Component.Get();
        } else {
            return ms_Instance;
        }
    }

    static void Set(T* instance) {
        if constexpr (IsComponent) {
            ms_Component = eng::Ref<T>(instance);
        } else {
            ms_Instance = instance;
            if (ms_Owned.get() != instance) {
                ms_Owned.reset();
            }
        }
    }

    // A held component stays in the scene. A plain instance that the holder made
    // has no other owner, so forgetting it frees it.
    static void Clear() { Set(nullptr); }

    static bool Exists(const T* instance) { return instance != nullptr; }
    // The engine's editor, where an instance placed in a scene would be adopted,
    // does not exist here.
    static bool ExistsOrFind(const T* instance) { return Exists(instance); }

    static T* Create() requires(!IsComponent) {
        if (ms_Instance == nullptr) {
            ms_Owned = std::make_unique<T>();
            ms_Instance = ms_Owned.get();
        }
        return ms_Instance;
    }

    // The object takes the full name of T. When an instance is already held the
    // surplus object is destroyed.
    static T* CreateOnObject(eng::Object* object) requires IsComponent {
        if (Instance() != nullptr) {
            eng::Destroy(object);
            return Instance();
        }
        return Adopt(object, true, FullTypeName(typeid(T)));
    }

    static T* Create(eng::Object* object, std::string name) requires IsComponent {
        if (Instance() != nullptr) {
            return Instance();
        }
        return Adopt(object, true, std::move(name));
    }

    static T* Create(std::string name, bool keepAcrossLoads) requires IsComponent {
        if (Instance() != nullptr) {
            return Instance();
        }
        return Adopt(eng::Object::Create(name), keepAcrossLoads, std::move(name));
    }

    static T* CreateAuto(bool keepAcrossLoads) requires IsComponent {
        std::string name = " < Singleton > ";
        name += ShortTypeName(typeid(T));
        return Create(std::move(name), keepAcrossLoads);
    }

    static T* CreateAt(eng::Object* object, std::string name, const glm::vec3& localPosition,
                       const glm::quat& rotation) requires IsComponent {
        T* instance = Create(object, std::move(name));
        if (instance != nullptr) {
            eng::Transform& transform = instance->GetTransform();
            transform.SetLocalPosition(localPosition);
            transform.SetRotation(rotation);
        }
        return instance;
    }

    // Clones the template straight from the engine's resources. While an
    // instance is held nothing is cloned, as with every other create form.
    static T* CreateFromResource(std::string_view path, std::string name) requires IsComponent {
        if (Instance() != nullptr) {
            return Instance();
        }
        const std::shared_ptr<eng::ObjectTemplate> source = eng::Resources::Load<eng::ObjectTemplate>(path);
        return source ? Adopt(eng::Instantiate(*source), true, std::move(name)) : nullptr;
    }

    static T* CreateFromResourceAt(std::string_view path, std::string name, const glm::vec3& localPosition,
                                   const glm::quat& rotation) requires IsComponent {
        T* instance = CreateFromResource(path, std::move(name));
        if (instance != nullptr) {
            eng::Transform& transform = instance->GetTransform();
            transform.SetLocalPosition(localPosition);
            transform.SetRotation(rotation);
        }
        return instance;
    }

    // A held component takes its whole engine object with it, at once.
    static void Destroy() {
        if constexpr (IsComponent) {
            if (T* instance = ms_Component.Get(); instance != nullptr) {
                eng::DestroyNow(&instance->GetObject());
            }
        }
        Clear();
    }

private:
    static T* Adopt(eng::Object* object, bool keepAcrossLoads, std::string name) {
        if (object == nullptr) {
            return nullptr;
        }
        if (keepAcrossLoads) {
            object->SetKeepAcrossScenes(true);
        }
        object->SetName(std::move(name));
        T* instance = object->GetComponent<T>();
        if (instance == nullptr) {
            instance = object->AddComponent<T>();
        }
        ms_Component = eng::Ref<T>(instance);
        return instance;
    }

    static inline T* ms_Instance = nullptr;
    static inline std::unique_ptr<T> ms_Owned;
    static inline eng::Ref<T> ms_Component;
};

} // namespace Module
