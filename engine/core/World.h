#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class Object;

// The registry of every object and the life cycle of every component. Objects
// and components reach it through their own methods; the frame driver
// (engine/core/Frame.h) runs its phases.
class World {
public:
    static World& Get();

    Object* CreateObject(std::string_view name, Object* parent);
    // In creation order. An object destroyed at once leaves a null entry until
    // the frame ends.
    const std::vector<std::unique_ptr<Object>>& Objects() const { return m_Objects; }
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;

    int ActiveScene() const { return m_ActiveScene; }
    void SetActiveScene(int scene) { m_ActiveScene = scene; }
    // Destroys at once every root of the scene that is not kept across scenes.
    void DestroySceneObjects(int scene);
    void CollectSceneRoots(int scene, std::vector<Object*>& out) const;

    // While a tree is being built (a template, a clone) Awake and OnEnable wait,
    // so that they see every configured field and reference of the whole tree.
    void BeginBuild() { ++m_BuildDepth; }
    void EndBuild();
    // Awake and OnEnable for everything in the tree that is due them.
    void WakeTree(Object& root) { RefreshTree(root); }

    void Destroy(Object& object, double delaySeconds);
    void Destroy(Component& component);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);

    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Component& component) { RefreshComponent(component); }
    void OnActiveChanged(Object& object);
    void OnParentChanged(Object& object, Object& oldRoot);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // Frees what DestroyNow took out of the world; only safe between callbacks.
    void Collect();

    // Destroys everything, stops every task and starts the clocks again.
    void Reset();

private:
    struct Delayed {
        Ref<Object> object;
        double time = 0.0;
    };

    void RefreshComponent(Component& component);
    void NotifyParentChanged(Object& object);
    void RefreshTree(Object& object);
    void UpdateHierarchyActive(Object& object);
    void MarkHierarchyActive(Object& object, std::vector<Ref<Object>>& changed);
    void CollectSubtree(Object& root, std::vector<Object*>& out) const;
    template <typename Call> void ForEachLive(Call call);

    std::vector<std::unique_ptr<Object>> m_Objects;
    std::vector<std::unique_ptr<Object>> m_DeadObjects;
    std::vector<Ref<Component>> m_PendingStarts;
    std::vector<Ref<Component>> m_StartScratch;
    std::vector<Ref<Object>> m_DestroyQueue;
    std::vector<Ref<Object>> m_DestroyScratch;
    std::vector<Ref<Component>> m_ComponentDestroyQueue;
    std::vector<Ref<Component>> m_ComponentDestroyScratch;
    std::vector<Delayed> m_Delayed;
    std::vector<Ref<Object>> m_ActiveChanges;
    std::vector<Object*> m_CompactComponents;
    bool m_HasDeadSlots = false;
    int m_BuildDepth = 0;
    int m_ActiveScene = 0;
};

} // namespace eng
