/*
 * Owns all objects and drives their components through their lifecycle. Activation and parent
 * changes go through RefreshComponent, which fires Awake, OnEnable and OnDisable and queues the
 * first Start; RunStarts, the update passes and RunDestroys then work from that state. Hooks may
 * create, switch or destroy anything while a pass is running, so loops go by index or hold Refs.
 * Destroyed objects and components stay in memory until Collect, which keeps raw pointers in
 * running loops valid.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <string>

namespace eng {

World& World::Get() {
    static World world;
    return world;
}

Object* World::CreateObject(std::string_view name, Object* parent) {
    std::unique_ptr<Object> object(new Object(std::string(name)));
    Object* raw = object.get();
    raw->m_Scene = m_ActiveScene;
    // The slot is the object's index in m_Objects; Collect renumbers it when gaps close.
    raw->m_Slot = m_Objects.size();
    m_Objects.push_back(std::move(object));
    if (parent != nullptr && !parent->m_Destroyed) {
        // Runs the full parent change, so an object made under an inactive parent is inactive
        // before it gets its first component.
        raw->GetTransform().SetParent(&parent->GetTransform());
    }
    return raw;
}

Object* World::Find(std::string_view name) const {
    for (const auto& o : m_Objects) {
        // Slots of destroyed objects stay null until Collect. The list keeps creation order, so
        // the oldest match wins.
        if (o && !o->m_Destroyed && o->m_ActiveInHierarchy && o->Name() == name) {
            return o.get();
        }
    }
    return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : m_Objects) {
        if (o && !o->m_Destroyed && o->m_ActiveInHierarchy && o->CompareTag(tag)) {
            return o.get();
        }
    }
    return nullptr;
}

void World::CollectSceneRoots(int scene, std::vector<Object*>& out) const {
    for (const auto& o : m_Objects) {
        if (o && !o->m_Destroyed && o->Parent() == nullptr && o->m_Scene == scene) {
            out.push_back(o.get());
        }
    }
}

void World::DestroySceneObjects(int scene) {
    std::vector<Object*> roots;
    CollectSceneRoots(scene, roots);
    // Refs, because one root's OnDestroy may destroy another root in this list, which must then be
    // skipped.
    std::vector<Ref<Object>> doomed;
    for (Object* root : roots) {
        if (!root->m_KeepAcrossScenes) {
            doomed.emplace_back(root);
        }
    }
    for (const Ref<Object>& root : doomed) {
        if (root) {
            DestroyNow(*root);
        }
    }
}

void World::EndBuild() {
    if (m_BuildDepth > 0) {
        // Lowering the depth wakes nothing by itself; components held back during the build need a
        // later refresh.
        --m_BuildDepth;
    }
}

// Compares the state a component should be in with m_Live, the state its hooks last reported, and
// fires a hook only on a difference, so repeated calls do no harm. A component on an inactive
// object gets its Awake on the first refresh after the object becomes active.
void World::RefreshComponent(Component& c) {
    Object& o = *c.m_Object;
    if (c.m_Destroyed || m_BuildDepth > 0) {
        return;
    }
    if (!c.m_Awoken && o.m_ActiveInHierarchy) {
        // Set before the hook: Awake may switch the object and re-enter here, which would
        // otherwise run Awake twice.
        c.m_Awoken = true;
        c.Awake();
        if (c.m_Destroyed) {
            return;
        }
    }
    // Computed after Awake, so a component that disables itself there never gets OnEnable.
    const bool live = c.m_Awoken && c.m_Enabled && o.m_ActiveInHierarchy && !o.m_Destroyed;
    if (live && !c.m_Live) {
        c.m_Live = true;
        // Disabling and enabling again before Start must not queue the component twice.
        if (!c.m_Started && !c.m_StartQueued) {
            c.m_StartQueued = true;
            m_PendingStarts.emplace_back(&c);
        }
        c.OnEnable();
    } else if (!live && c.m_Live) {
        c.m_Live = false;
        c.OnDisable();
    }
}

void World::RefreshTree(Object& object) {
    Ref<Object> keep(&object);
    // The size is read on each turn because hooks may add components, and `keep` ends the walk
    // when a hook destroys the object.
    for (std::size_t i = 0; keep && i < object.m_Components.size(); ++i) {
        RefreshComponent(*object.m_Components[i]);
    }
    for (std::size_t i = 0; keep && i < object.GetTransform().ChildCount(); ++i) {
        RefreshTree(object.GetTransform().Child(i)->GetObject());
    }
}

void World::OnComponentAdded(Component& component) {
    RefreshComponent(component);
}

void World::MarkHierarchyActive(Object& object, std::vector<Ref<Object>>& changed) {
    const Object* parent = object.Parent();
    const bool active = object.m_ActiveSelf && (parent == nullptr || parent->m_ActiveInHierarchy);
    // A child depends only on its own flag and its parent's state, so an unchanged object means
    // nothing below it changes either.
    if (active == object.m_ActiveInHierarchy) {
        return;
    }
    object.m_ActiveInHierarchy = active;
    changed.emplace_back(&object);
    for (Transform* child : object.GetTransform().Children()) {
        MarkHierarchyActive(child->GetObject(), changed);
    }
}

void World::UpdateHierarchyActive(Object& object) {
    // The whole branch takes its new state before any hook runs, so an enable hook already sees
    // its children active, and a disable hook sees them inactive. The changed objects go on a
    // stack kept across calls, so a warm switch allocates nothing. A hook that switches another
    // branch works above this call's part; every call takes its own part off again, also when a
    // hook throws.
    struct Unwind {
        std::vector<Ref<Object>>& stack;
        std::size_t size;
        ~Unwind() { stack.resize(size); }
    };
    const Unwind unwind{m_ActiveChanges, m_ActiveChanges.size()};
    MarkHierarchyActive(object, m_ActiveChanges);
    const std::size_t end = m_ActiveChanges.size();
    for (std::size_t k = unwind.size; k < end; ++k) {
        // A copy: a nested switch may grow the stack and move its entries.
        const Ref<Object> keep = m_ActiveChanges[k];
        for (std::size_t i = 0; keep && i < keep->m_Components.size(); ++i) {
            Component& c = *keep->m_Components[i];
            // Read again for each component, since an earlier hook in this loop may have switched
            // the object back.
            if (!keep->m_ActiveInHierarchy) {
                TaskScheduler::Get().StopAll(&c);
            }
            RefreshComponent(c);
        }
    }
}

void World::OnActiveChanged(Object& object) {
    UpdateHierarchyActive(object);
}

void World::OnParentChanged(Object& object, Object& oldRoot) {
    // Holds only when the object has just become a root. Inside a tree the root's scene and keep
    // mark count, so the branch's own copies may be stale and are refreshed here.
    if (object.Parent() == nullptr && &oldRoot != &object) {
        // A branch taken off a tree stays where that tree lived.
        object.m_Scene = oldRoot.m_Scene;
        object.m_KeepAcrossScenes = oldRoot.m_KeepAcrossScenes;
    }
    UpdateHierarchyActive(object);
    NotifyParentChanged(object);
}

void World::NotifyParentChanged(Object& object) {
    // Indexing, not iterators: a hook may add a component or a child.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& c = *object.m_Components[i];
        if (!c.m_Destroyed) {
            c.OnTransformParentChanged();
        }
    }
    const auto& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        NotifyParentChanged(children[i]->GetObject());
    }
}

void World::Destroy(Object& object, double delaySeconds) {
    if (object.m_Destroyed) {
        return;
    }
    if (delaySeconds > 0.0) {
        // At time 10 a delay of 2.5 is stored as a deadline of 12.5. m_DestroyQueued stays false
        // until then, so IsDestroying does not report the pending request.
        m_Delayed.push_back({Ref<Object>(&object), Time::TimeSinceStart() + delaySeconds});
        return;
    }
    if (!object.m_DestroyQueued) {
        object.m_DestroyQueued = true;
        m_DestroyQueue.emplace_back(&object);
    }
}

void World::Destroy(Component& component) {
    if (!component.m_Destroyed && !component.m_DestroyQueued) {
        component.m_DestroyQueued = true;
        m_ComponentDestroyQueue.emplace_back(&component);
    }
}

// Lists each parent before its children, which makes the hooks in DestroyNow run from the top
// down.
void World::CollectSubtree(Object& root, std::vector<Object*>& out) const {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) {
        CollectSubtree(child->GetObject(), out);
    }
}

void World::DestroyNow(Object& object) {
    if (object.m_Destroyed) {
        return;
    }
    std::vector<Object*> tree;
    CollectSubtree(object, tree);
    // The whole tree is marked before any hook runs, so a hook that destroys part of it again
    // returns at once, SetParent refuses it as a new parent, and components attached meanwhile are
    // born destroyed.
    for (Object* o : tree) {
        o->m_Destroyed = true;
        o->m_DestroyQueued = true;
    }
    // Every OnDisable in the tree runs before the first OnDestroy, while Refs to its objects still
    // resolve.
    for (Object* o : tree) {
        for (std::size_t i = 0; i < o->m_Components.size(); ++i) {
            Component& c = *o->m_Components[i];
            if (c.m_Live) {
                c.m_Live = false;
                c.OnDisable();
            }
        }
    }
    for (Object* o : tree) {
        for (std::size_t i = 0; i < o->m_Components.size(); ++i) {
            Component& c = *o->m_Components[i];
            // Components destroyed on their own earlier stay in the list until Collect and must
            // not hear OnDestroy twice.
            if (c.m_Destroyed) {
                continue;
            }
            TaskScheduler::Get().StopAll(&c);
            c.m_Destroyed = true;
            // OnDestroy pairs with Awake: a component that never woke gets neither.
            if (c.m_Awoken) {
                c.OnDestroy();
            }
            // Repeated because OnDestroy may itself have started tasks for this component.
            TaskScheduler::Get().StopAll(&c);
            // Only now do Refs turn empty, so OnDestroy can still reach its own component through
            // one.
            c.MarkDead();
        }
        o->MarkDead();
    }
    // Only the top of the tree leaves a surviving parent; links inside the tree go away with it.
    if (Transform* parent = object.GetTransform().Parent(); parent != nullptr) {
        auto& siblings = parent->m_Children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.GetTransform()));
        object.GetTransform().m_Parent = nullptr;
    }
    for (Object* o : tree) {
        if (o->m_Slot < m_Objects.size() && m_Objects[o->m_Slot].get() == o) {
            // Moving the pointer out leaves a null slot, so other objects keep their indices and a
            // running pass is not shifted.
            m_DeadObjects.push_back(std::move(m_Objects[o->m_Slot]));
            m_HasDeadSlots = true;
        }
    }
}

void World::DestroyNow(Component& c) {
    if (c.m_Destroyed) {
        return;
    }
    if (c.m_Live) {
        c.m_Live = false;
        c.OnDisable();
    }
    TaskScheduler::Get().StopAll(&c);
    c.m_Destroyed = true;
    if (c.m_Awoken) {
        c.OnDestroy();
    }
    TaskScheduler::Get().StopAll(&c);
    c.MarkDead();
    // The component stays in its owner's list for now, since a loop over that list may be on the
    // stack.
    m_CompactComponents.push_back(c.m_Object);
}

void World::RunStarts() {
    // Repeats until nothing is queued, so components that a Start creates or enables get their own
    // Start in the same frame. The swap lets hooks append to a different vector from the one being
    // walked.
    while (!m_PendingStarts.empty()) {
        std::swap(m_PendingStarts, m_StartScratch);
        for (const Ref<Component>& ref : m_StartScratch) {
            Component* c = ref.Get();
            if (c == nullptr) {
                continue;
            }
            // Cleared even when Start is skipped: a component disabled before its turn is queued
            // again by its next enable.
            c->m_StartQueued = false;
            if (c->m_Live && !c->m_Started) {
                c->m_Started = true;
                c->Start();
            }
        }
        m_StartScratch.clear();
    }
}

template <typename Call> void World::ForEachLive(Call call) {
    // Objects made during the pass wait for the next frame; they need their Start first.
    const std::size_t count = m_Objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        Object* o = m_Objects[i].get();
        if (o == nullptr || !o->m_ActiveInHierarchy) {
            continue;
        }
        for (std::size_t j = 0; j < o->m_Components.size(); ++j) {
            Component* c = o->m_Components[j].get();
            // A component added during the pass can show up in this loop, but it has no Start yet
            // and is passed over.
            if (c->m_Live && c->m_Started) {
                call(*c);
            }
        }
    }
}

void World::RunUpdates() {
    ForEachLive([](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
    ForEachLive([](Component& c) { c.LateUpdate(); });
}

void World::RunDestroys() {
    if (!m_Delayed.empty()) {
        const double now = Time::TimeSinceStart();
        for (const Delayed& d : m_Delayed) {
            if (d.object && d.time <= now) {
                // With no delay this only fills the destroy queue and runs no hook, so m_Delayed
                // is not changed while it is walked.
                Destroy(*d.object, 0.0);
            }
        }
        std::erase_if(m_Delayed, [now](const Delayed& d) { return !d.object || d.time <= now; });
    }
    // OnDisable and OnDestroy may ask for more destroys; the loop goes on until both queues are
    // empty, so these finish in the same frame. In each round single components go before whole
    // objects.
    while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
        std::swap(m_ComponentDestroyQueue, m_ComponentDestroyScratch);
        for (const Ref<Component>& c : m_ComponentDestroyScratch) {
            if (c) {
                DestroyNow(*c);
            }
        }
        m_ComponentDestroyScratch.clear();
        std::swap(m_DestroyQueue, m_DestroyScratch);
        for (const Ref<Object>& o : m_DestroyScratch) {
            if (o) {
                DestroyNow(*o);
            }
        }
        m_DestroyScratch.clear();
    }
}

template <typename Call>
static void ForEachEnabled(const std::vector<std::unique_ptr<Object>>& objects, Call call) {
    // Fixed before the loop, so objects that a hook creates do not get this broadcast. Unlike
    // ForEachLive, it does not ask whether Start has run.
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        Object* o = objects[i].get();
        if (o == nullptr || !o->ActiveInHierarchy() || !o->IsAlive()) {
            continue;
        }
        for (std::size_t j = 0; j < o->Components().size(); ++j) {
            Component* c = o->Components()[j].get();
            if (c->IsAlive() && c->IsActiveAndEnabled()) {
                call(*c);
            }
        }
    }
}

void World::BroadcastPause(bool paused) {
    ForEachEnabled(m_Objects, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    ForEachEnabled(m_Objects, [](Component& c) { c.OnApplicationQuit(); });
}

// May run only while no pass is walking the objects or their components, because it shifts both
// lists and frees memory.
void World::Collect() {
    if (m_HasDeadSlots) {
        std::erase_if(m_Objects, [](const auto& o) { return o == nullptr; });
        for (std::size_t i = 0; i < m_Objects.size(); ++i) {
            // With slots [A, null, C], C moves from 2 to 1; DestroyNow finds an object through
            // this index.
            m_Objects[i]->m_Slot = i;
        }
        m_HasDeadSlots = false;
    }
    for (Object* o : m_CompactComponents) {
        // Dead objects are freed whole below. An owner may be listed more than once; the later
        // passes find nothing to erase.
        if (!o->m_Destroyed) {
            std::erase_if(o->m_Components, [](const auto& c) { return c->m_Destroyed; });
        }
    }
    m_CompactComponents.clear();
    // Freed after the loop above, because m_CompactComponents may still point at these objects.
    m_DeadObjects.clear();
}

void World::Reset() {
    // Roots are enough, as DestroyNow takes the children along. They are gathered first because
    // OnDestroy may create objects and grow m_Objects.
    std::vector<Ref<Object>> roots;
    for (const auto& o : m_Objects) {
        if (o && o->Parent() == nullptr) {
            roots.emplace_back(o.get());
        }
    }
    for (const Ref<Object>& root : roots) {
        if (root) {
            DestroyNow(*root);
        }
    }
    // The clocks start again first: the scheduler counts its end-of-frame waits
    // from the frame count it sees when it lets go of its tasks.
    Time::Reset();
    TaskScheduler::Get().Clear();
    // Whatever the OnDestroy calls above made goes without callbacks.
    m_DeadObjects.clear();
    m_Objects.clear();
    m_CompactComponents.clear();
    m_HasDeadSlots = false;
    m_PendingStarts.clear();
    m_DestroyQueue.clear();
    m_ComponentDestroyQueue.clear();
    m_Delayed.clear();
    m_BuildDepth = 0;
    m_ActiveScene = 0;
    Resources::Reset();
    Scenes::Reset();
}

} // namespace eng
