#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/input/EventHandler.h"
#include "toolkit/input/EventHook.h"
#include "toolkit/input/RaycastHit.h"
#include "toolkit/input/TouchState.h"
#include "toolkit/input/WorldMatrixCache.h"

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace eng {
class BoxCollider;
}

namespace tk {

class UICamera;

// Routes the frame's touches through the UI camera to the top-most collider
// under each finger: highest panel order first, then the highest widget depth.
// Press, release, click, drag start, drag, drag over and out, drag end and
// drop follow one another per finger; hover follows the mouse.
class EventSystem : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    UICamera* Camera() const;
    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }

    // Hits under the screen point, top-most first, written into `out`; returns
    // how many were written. Triggers count unless left out.
    std::size_t Raycast(const glm::vec2& screen, std::span<RaycastHit> out, bool includeTriggers = true);
    eng::Object* HitTest(const glm::vec2& screen);

    // The touch being routed, during a handler's call; null otherwise.
    static TouchState* CurrentTouch() { return ms_Current; }
    // The gesture of a finger that is down, outside of routing too.
    static TouchState* FindTouch(int finger);
    static EventSystem* Main();
    // Where the last routed touch was, in world space under its camera: during
    // a click, the point clicked.
    static const glm::vec3& LastWorldPosition() { return ms_LastWorldPosition; }
    // Every click, and every drag start, whatever object it reaches.
    static EventHook& GlobalClick();
    static EventHook& GlobalDragStart();

    template <typename Call> static void Notify(eng::Object* target, Call call);

private:
    struct Candidate {
        eng::BoxCollider* m_Collider = nullptr;
        // Place in the collider index: the later of two equals is on top.
        std::size_t m_Order = 0;
    };

    TouchState& Record(int finger);
    void Begin(TouchState& touch);
    void Move(TouchState& touch);
    void End(TouchState& touch, bool canceled);
    void Hover();
    eng::Object* HitTouch(const TouchState& touch);
    bool Hittable(eng::BoxCollider& collider, const UICamera& camera, const glm::vec3& world,
                  bool includeTriggers);
    static bool Above(const Candidate& a, const Candidate& b);
    // The handlers of one object, gathered before any is called since a call may
    // add or remove components. An object carries few, so routing a touch
    // allocates nothing.
    class HandlerList {
    public:
        void Add(eng::Component* handler);
        std::size_t Size() const { return m_Count; }
        eng::Component* At(std::size_t index) const {
            return index < kFixed ? m_Fixed[index].Get() : m_More[index - kFixed].Get();
        }

    private:
        static constexpr std::size_t kFixed = 8;
        std::array<eng::Ref<eng::Component>, kFixed> m_Fixed;
        std::vector<eng::Ref<eng::Component>> m_More;
        std::size_t m_Count = 0;
    };

    static void CollectHandlers(eng::Object& target, HandlerList& out);

    float m_DragThreshold = 10.0f;
    bool m_UseHover = true;
    std::vector<TouchState> m_Touches;
    std::vector<Candidate> m_Scratch;
    WorldMatrixCache m_Matrices;
    eng::Ref<eng::Object> m_Hovered;
    glm::vec2 m_LastMouse{-1.0f};

    static inline TouchState* ms_Current = nullptr;
    static inline glm::vec3 ms_LastWorldPosition{0.0f};
};

template <typename Call> void EventSystem::Notify(eng::Object* target, Call call) {
    if (target == nullptr || !target->ActiveInHierarchy()) {
        return;
    }
    HandlerList handlers;
    CollectHandlers(*target, handlers);
    for (std::size_t i = 0; i < handlers.Size(); ++i) {
        eng::Component* c = handlers.At(i);
        if (c != nullptr && c->IsActiveAndEnabled()) {
            call(*dynamic_cast<EventHandler*>(c));
        }
    }
}

} // namespace tk
