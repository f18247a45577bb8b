#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

// A visitor over a component's configured fields. A component names each field
// once in Describe; the template reader, the writer used by cloning and the
// tools each implement this to read, write or list them.
class Fields {
public:
    virtual ~Fields() = default;

    virtual void operator()(std::string_view name, bool& value) = 0;
    virtual void operator()(std::string_view name, int& value) = 0;
    virtual void operator()(std::string_view name, float& value) = 0;
    virtual void operator()(std::string_view name, double& value) = 0;
    virtual void operator()(std::string_view name, std::string& value) = 0;
    virtual void operator()(std::string_view name, glm::vec2& value) = 0;
    virtual void operator()(std::string_view name, glm::vec3& value) = 0;
    virtual void operator()(std::string_view name, glm::vec4& value) = 0;
    virtual void operator()(std::string_view name, glm::quat& value) = 0;

    // Enums are stored as their number; `count` is the MaxCount sentinel when
    // the enum has one, so that a number out of range is caught.
    template <typename E>
    requires std::is_enum_v<E>
    void operator()(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        Enum(name, raw, EnumCount<E>());
        value = static_cast<E>(raw);
    }

    // A reference to an object, or to a component of the field's type on it.
    template <typename T> void operator()(std::string_view name, Ref<T>& ref) {
        RefField(name, RefAccess{&ref, &GetTarget<T>, &SetTarget<T>});
    }

    template <typename T>
    requires(!std::is_same_v<T, bool>) void operator()(std::string_view name, std::vector<T>& list) {
        List(name, ListAccess{&list, &ListSize<T>, &ListResize<T>, &ListVisit<T>});
    }

    // A plain record that names its own fields, such as a row of a table; stored as a nested
    // object in templates.
    template <typename T>
    requires(!std::is_base_of_v<Component, T> &&
             requires(T & record, Fields& fields) { record.Describe(fields); }) void
    operator()(std::string_view name, T& record) {
        Record(name, RecordAccess{&record, &RecordVisit<T>});
    }

    // A method that animation events and bound handlers may call by name.
    virtual void Method(std::string_view /*name*/, const std::function<void()>& /*call*/) {}

    struct RefAccess {
        void* ref;
        Object* (*get)(const void* ref);
        // False when the object lacks a component of the field's type.
        bool (*set)(void* ref, Object* target);
    };
    struct ListAccess {
        void* list;
        std::size_t (*size)(const void* list);
        void (*resize)(void* list, std::size_t size);
        // Visits one element under an empty name.
        void (*visit)(void* list, std::size_t index, Fields& fields);
    };
    struct RecordAccess {
        void* record;
        // Names the record's own fields to the given visitor.
        void (*visit)(void* record, Fields& fields);
    };

protected:
    virtual void Enum(std::string_view name, int& value, int count) = 0;
    virtual void RefField(std::string_view name, const RefAccess& access) = 0;
    virtual void List(std::string_view name, const ListAccess& access) = 0;
    virtual void Record(std::string_view name, const RecordAccess& access) = 0;

private:
    template <typename E> static constexpr int EnumCount() {
        if constexpr (requires { E::MaxCount; }) {
            return static_cast<int>(E::MaxCount);
        } else {
            return -1;
        }
    }

    template <typename T> static Object* GetTarget(const void* ref) {
        T* target = static_cast<const Ref<T>*>(ref)->Get();
        if constexpr (std::is_same_v<T, Object>) {
            return target;
        } else {
            return target != nullptr ? &target->GetObject() : nullptr;
        }
    }
    template <typename T> static bool SetTarget(void* ref, Object* target) {
        auto& typed = *static_cast<Ref<T>*>(ref);
        if constexpr (std::is_same_v<T, Object>) {
            typed = Ref<Object>(target);
            return true;
        } else {
            T* component = target != nullptr ? target->GetComponent<T>() : nullptr;
            typed = Ref<T>(component);
            return target == nullptr || component != nullptr;
        }
    }

    template <typename T> static std::size_t ListSize(const void* list) {
        return static_cast<const std::vector<T>*>(list)->size();
    }
    template <typename T> static void ListResize(void* list, std::size_t size) {
        static_cast<std::vector<T>*>(list)->resize(size);
    }
    template <typename T> static void RecordVisit(void* record, Fields& fields) {
        static_cast<T*>(record)->Describe(fields);
    }
    template <typename T> static void ListVisit(void* list, std::size_t index, Fields& fields) {
        fields(std::string_view(), (*static_cast<std::vector<T>*>(list))[index]);
    }
};

} // namespace eng
