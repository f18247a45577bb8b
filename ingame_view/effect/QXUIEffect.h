#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ingame_view/effect/QXUIEffectDepthType.h"
#include "ingame_view/effect/QXUIEffectType.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace tk {
class Panel;
}

// A short-lived screen effect made from an object template: taken from its
// pool, shown, run for its kind's time, hidden and returned. Every kind derives
// from it and ends its life with RequestHide.
class QXUIEffect : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Update() override;

    void Initialize(QXUIEffectType type);
    void Release();
    // Shown: in the active list, elapsed 0. Hidden: out of it and back in the pool.
    void SetActive(bool active);
    // The same parent again changes nothing.
    void SetParent(eng::Transform* parent);
    void SetWorldPosition(const glm::vec3& position);
    void SetOffsetLocalPos(const glm::vec3& offset);
    void SetScale(const glm::vec3& scale);
    void UpdateSortingOrder(int baseOrder);
    int GetSortingOrder() const { return m_BaseSortingOrder + m_ModifySortingOrderFactor; }
    // At once, or after the hide delay during which the kind no longer updates.
    void RequestHide();

    float GetElapsed() const { return m_Elapsed; }
    void SetElapsed(float elapsed) { m_Elapsed = elapsed; }
    void ResetElapsed() { m_Elapsed = 0.0f; }
    QXUIEffectType GetEffectType() const { return m_EffectType; }
    QXUIEffectDepthType GetDepthType() const { return m_DepthType; }
    bool IsHidePending() const { return m_IsHidePending; }

    // Every shown effect back to its pool; entries whose object is gone are dropped.
    static void DeactiveActiveListAll();
    static int GetActiveListCount();
    static void ReleaseActiveListAll();

    virtual void PreProcess() {}

protected:
    virtual void OnInitialize() {}
    virtual void OnRelease() {}
    virtual void OnUpdateEffect() {}
    virtual void OnDeactivate() {}
    virtual void OnActivate() {}

    // The end test of most kinds: their time is over once elapsed reaches it.
    void HideWhenElapsed(float seconds) {
        if (m_Elapsed >= seconds) {
            RequestHide();
        }
    }

private:
    static void EnsureActiveList();
    static void RemoveFromActiveList(const QXUIEffect* effect);

    QXUIEffectDepthType m_DepthType = QXUIEffectDepthType::Low;
    float m_HideDelayTime = 0.0f;
    int m_ModifySortingOrderFactor = 0;

    eng::Ref<eng::Object> m_Parent;
    QXUIEffectType m_EffectType = QXUIEffectType::MaxCount;
    float m_Elapsed = 0.0f;
    int m_BaseSortingOrder = 0;
    std::vector<eng::Ref<tk::Panel>> m_Panels;
    bool m_IsHidePending = false;

    static inline std::unique_ptr<std::vector<eng::Ref<QXUIEffect>>> ms_ActiveList;
};
