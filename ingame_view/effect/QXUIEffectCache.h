#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/effect/QXUIEffectType.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>

class QXUIEffect;

namespace eng {
class Object;
class Transform;
} // namespace eng

// The process-wide pool of hidden effects, one queue per effect type, so that
// a template is cloned only while no effect of its type is free. Pooled
// effects are never destroyed; they wait under the pool parent.
class QXUIEffectCache {
public:
    // Once; later calls do nothing until Release.
    static void Initialize(eng::Transform* parent);
    static void Release();
    static bool IsInitialized() { return ms_Queues != nullptr; }

    // The oldest pooled effect of the type; none before Initialize, for MaxCount
    // or when the queue is empty.
    static QXUIEffect* Dequeue(QXUIEffectType type);
    // Parks the effect under the pool parent; true when it was queued. An
    // effect of no type (MaxCount) is parked but not queued, and one already
    // queued is not queued twice, so two takes never share an effect.
    static bool Enqueue(QXUIEffectType type, QXUIEffect* effect);
    static std::size_t Count(QXUIEffectType type);

private:
    using Queue = std::deque<eng::Ref<QXUIEffect>>;

    static inline std::unique_ptr<std::unordered_map<int, Queue>> ms_Queues;
    static inline eng::Ref<eng::Object> ms_Parent;
};
