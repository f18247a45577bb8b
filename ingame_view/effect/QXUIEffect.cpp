/*
 * Carries an effect from being shown to being returned to its pool. Initialize sets the kind and
 * collects the panels, SetActive(true) enters the effect in a shared active list, Update runs the
 * kind's own step, and RequestHide leads to SetActive(false), which takes it off the list and
 * hands it to the cache. The static list lets all shown effects be ended together.
 */
#include "ingame_view/effect/QXUIEffect.h"

#include "app/single/utils/QXTransform.h"
#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ingame_view/effect/QXUIEffectCache.h"
#include "toolkit/core/Panel.h"

#include <algorithm>

namespace {

// Starting capacity, not a limit; the list grows beyond it.
constexpr std::size_t kActiveListRoom = 64;

} // namespace

void QXUIEffect::Describe(eng::Fields& fields) {
    fields("m_DepthType", m_DepthType);
    fields("m_HideDelayTime", m_HideDelayTime);
    fields("m_ModifySortingOrderFactor", m_ModifySortingOrderFactor);
}

void QXUIEffect::Update() {
    m_Elapsed += QXTime::GetDeltaTime();
    // During a pending hide m_Elapsed measures the delay, not the effect's age, so the kind's step
    // must not run on it.
    if (!m_IsHidePending) {
        OnUpdateEffect();
    }
    if (m_IsHidePending && m_Elapsed >= m_HideDelayTime) {
        m_IsHidePending = false;
        SetActive(false);
    }
}

void QXUIEffect::Initialize(QXUIEffectType type) {
    EnsureActiveList();
    // Needed before the first hide, because SetActive(false) uses the type to choose the pool.
    m_EffectType = type;
    std::vector<tk::Panel*> panels;
    GetObject().GetComponents(panels);
    m_Panels.assign(panels.begin(), panels.end());
    OnInitialize();
}

void QXUIEffect::Release() {
    OnRelease();
}

void QXUIEffect::SetActive(bool active) {
    GetObject().SetActive(active);
    // Showing the effect again during its hide delay cancels that hide.
    m_IsHidePending = false;
    if (active) {
        EnsureActiveList();
        const auto found =
            std::find(ms_ActiveList->begin(), ms_ActiveList->end(), eng::Ref<QXUIEffect>(this));
        // Showing it twice leaves one entry, yet still restarts the time and calls OnActivate.
        if (found == ms_ActiveList->end()) {
            ms_ActiveList->emplace_back(this);
        }
        m_Elapsed = 0.0f;
        OnActivate();
        return;
    }
    OnDeactivate();
    // Off the list before it enters the pool, so it is never in both.
    RemoveFromActiveList(this);
    QXUIEffectCache::Enqueue(m_EffectType, this);
}

void QXUIEffect::SetParent(eng::Transform* parent) {
    eng::Object* parentObject = parent != nullptr ? &parent->GetObject() : nullptr;
    // The comparison uses the parent remembered here, so a new effect given a null parent is left
    // where it is.
    if (m_Parent.Get() == parentObject) {
        return;
    }
    m_Parent = parentObject;
    Module::Utils::QXTransform::AttachChild(parent, &GetTransform());
}

void QXUIEffect::SetWorldPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
}

void QXUIEffect::SetOffsetLocalPos(const glm::vec3& offset) {
    eng::Transform& t = GetTransform();
    // Adds to the current position, so calling twice with an offset of 10 moves it by 20.
    t.SetLocalPosition(t.LocalPosition() + offset);
}

void QXUIEffect::SetScale(const glm::vec3& scale) {
    GetTransform().SetLocalScale(scale);
}

void QXUIEffect::UpdateSortingOrder(int baseOrder) {
    m_BaseSortingOrder = baseOrder;
    // Renderers take their place among the widgets from their render-queue
    // component, whose key is its target's panel and depth; only the effect's
    // own panels follow this order.
    const int order = GetSortingOrder();
    for (const eng::Ref<tk::Panel>& panel : m_Panels) {
        if (panel) {
            panel->SetUseSortingOrder(true);
            panel->SetSortingOrder(order);
        }
    }
}

void QXUIEffect::RequestHide() {
    if (m_HideDelayTime > 0.0f) {
        // Restarted so that the whole delay runs from this request; a further request while one is
        // pending starts the delay over.
        m_Elapsed = 0.0f;
        m_IsHidePending = true;
        return;
    }
    SetActive(false);
}

void QXUIEffect::DeactiveActiveListAll() {
    if (!ms_ActiveList) {
        return;
    }
    std::vector<eng::Ref<QXUIEffect>>& list = *ms_ActiveList;
    while (!list.empty()) {
        // A copy, because SetActive(false) erases the entry from this same list and a reference
        // would then be left on a different element.
        const eng::Ref<QXUIEffect> first = list.front();
        if (first) {
            first->SetActive(false);
        }
        // Removes an entry whose object is gone, which no SetActive call took out; without this
        // the loop would never end.
        if (!list.empty() && list.front() == first) {
            list.erase(list.begin());
        }
    }
}

int QXUIEffect::GetActiveListCount() {
    return ms_ActiveList ? static_cast<int>(ms_ActiveList->size()) : 0;
}

void QXUIEffect::ReleaseActiveListAll() {
    // Drops the list without hiding the effects in it; the next one shown creates a new list.
    ms_ActiveList.reset();
}

void QXUIEffect::EnsureActiveList() {
    if (!ms_ActiveList) {
        ms_ActiveList = std::make_unique<std::vector<eng::Ref<QXUIEffect>>>();
        ms_ActiveList->reserve(kActiveListRoom);
    }
}

void QXUIEffect::RemoveFromActiveList(const QXUIEffect* effect) {
    if (!ms_ActiveList) {
        return;
    }
    const auto found =
        std::find_if(ms_ActiveList->begin(), ms_ActiveList->end(),
                     [effect](const eng::Ref<QXUIEffect>& entry) { return entry.Get() == effect; });
    if (found != ms_ActiveList->end()) {
        ms_ActiveList->erase(found);
    }
}
