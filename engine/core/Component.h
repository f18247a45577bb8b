#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefTarget.h"
#include "engine/task/Task.h"

#include <cstdint>

namespace eng {

class Fields;
class Object;
class Transform;

using TaskId = std::uint64_t;

// Behaviour attached to an object. The hooks run in this order over a life:
// Awake (once, when the object is first active), OnEnable, Start (before the
// first Update), Update and LateUpdate every frame, OnDisable, OnDestroy.
class Component : public RefTarget {
public:
    Component() = default;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The object or one above it was moved under another parent, active or not.
    virtual void OnTransformParentChanged() {}

    // Names the configured fields once; templates, cloning and tools all use it.
    virtual void Describe(Fields& /*fields*/) {}

    Object& GetObject() const { return *m_Object; }
    // False for a component made on its own, never attached (a test's stand-in).
    bool HasObject() const { return m_Object != nullptr; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Live; }

    template <typename T, typename... Args> T* AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // The task runs at once up to its first wait, then resumes after the frame's
    // updates. It ends with the object's deactivation or destruction; disabling
    // only this component leaves it running. Returns 0 when the object is inactive.
    TaskId StartTask(Task task);
    void StopTask(TaskId id);
    void StopAllTasks();

private:
    friend class Object;
    friend class World;

    Object* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Live = false; // between OnEnable and OnDisable
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_DestroyQueued = false;
    bool m_Destroyed = false;
};

} // namespace eng

// The templates above forward to Object, which needs Component complete first.
#include "engine/core/Object.h"
