/*
 * Keeps idle effects in static per-type queues for reuse: Enqueue adds at the back and Dequeue
 * takes from the front. Every call shares one map that exists from Initialize until Release;
 * outside that span Dequeue gives null, Enqueue gives false and Count gives zero.
 */
#include "ingame_view/effect/QXUIEffectCache.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ingame_view/effect/QXUIEffect.h"

#include <algorithm>

namespace {

constexpr std::size_t kTypeRoom = 64;

} // namespace

void QXUIEffectCache::Initialize(eng::Transform* parent) {
    if (ms_Queues) {
        return;
    }
    ms_Parent = parent != nullptr ? &parent->GetObject() : nullptr;
    ms_Queues = std::make_unique<std::unordered_map<int, Queue>>();
    ms_Queues->reserve(kTypeRoom);
    // MaxCount itself gets no queue, which is why the lookups below use find and treat a miss as a
    // normal answer.
    for (int type = 0; type < static_cast<int>(QXUIEffectType::MaxCount); ++type) {
        ms_Queues->emplace(type, Queue());
    }
}

void QXUIEffectCache::Release() {
    if (!ms_Queues) {
        return;
    }
    for (int type = 0; type < static_cast<int>(QXUIEffectType::MaxCount); ++type) {
        Queue& queue = (*ms_Queues)[type];
        while (!queue.empty()) {
            // The entry is popped before its effect is released, so the loop shrinks even when the
            // reference is already dead.
            const eng::Ref<QXUIEffect> effect = queue.front();
            queue.pop_front();
            if (effect) {
                effect->Release();
            }
        }
    }
    ms_Queues.reset();
    ms_Parent.Reset();
}

QXUIEffect* QXUIEffectCache::Dequeue(QXUIEffectType type) {
    if (!ms_Queues) {
        return nullptr;
    }
    const auto found = ms_Queues->find(static_cast<int>(type));
    if (found == ms_Queues->end()) {
        return nullptr;
    }
    Queue& queue = found->second;
    // An effect destroyed while pooled (its scene went) is skipped, never handed out.
    while (!queue.empty()) {
        const eng::Ref<QXUIEffect> effect = queue.front();
        queue.pop_front();
        if (effect) {
            return effect.Get();
        }
    }
    return nullptr;
}

bool QXUIEffectCache::Enqueue(QXUIEffectType type, QXUIEffect* effect) {
    if (effect == nullptr || effect->GetObject().IsDestroying() || !ms_Queues) {
        return false;
    }
    // Reparenting comes before the queue lookup, so an effect whose type has no queue is still
    // moved.
    effect->SetParent(ms_Parent ? &ms_Parent->GetTransform() : nullptr);
    const auto found = ms_Queues->find(static_cast<int>(type));
    if (found == ms_Queues->end()) {
        return false;
    }
    Queue& queue = found->second;
    // A linear search by reference; finding the effect already queued still counts as success.
    if (std::find(queue.begin(), queue.end(), eng::Ref<QXUIEffect>(effect)) == queue.end()) {
        queue.emplace_back(effect);
    }
    return true;
}

// Counts entries, not live effects: one destroyed while pooled is included until Dequeue skips it,
// so a count of 1 can still be followed by a null Dequeue.
std::size_t QXUIEffectCache::Count(QXUIEffectType type) {
    if (!ms_Queues) {
        return 0;
    }
    const auto found = ms_Queues->find(static_cast<int>(type));
    return found != ms_Queues->end() ? found->second.size() : 0;
}
