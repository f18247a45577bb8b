/*
 * Shows a possible move with an arrow and a fixed set of markers. The markers are made once in
 * Awake and reused: callers fetch one by index to set it up, or switch them all together. A slot
 * can be empty, so each use checks it first.
 */
#include "ingame_view/hud/widgets/QXUIIngamePossibleMatchInfo.h"

#include "app/resources/QXPrefabUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ingame_view/hud/widgets/QXUIPossibleSwapEffect.h"
#include "toolkit/tween/TweenPosition.h"

#include <glm/gtc/quaternion.hpp>

QXUIIngamePossibleMatchInfo* QXUIIngamePossibleMatchInfo::Create() {
    return QXPrefabUtil::Instantiate<QXUIIngamePossibleMatchInfo>(TemplatePath);
}

void QXUIIngamePossibleMatchInfo::Describe(eng::Fields& fields) {
    fields("m_PossibleMatchArrowPositionParent", m_PossibleMatchArrowPositionParent);
    fields("m_PossibleMatchArrowRotateParent", m_PossibleMatchArrowRotateParent);
    fields("m_PossibleMatchArrowTween", m_PossibleMatchArrowTween);
    fields("m_PossibleMatchEffectParent", m_PossibleMatchEffectParent);
}

void QXUIIngamePossibleMatchInfo::Awake() {
    eng::Transform* parent =
        m_PossibleMatchEffectParent ? &m_PossibleMatchEffectParent->GetTransform() : nullptr;
    for (eng::Ref<QXUIPossibleSwapEffect>& marker : m_Markers) {
        marker = QXUIPossibleSwapEffect::Create();
        if (marker) {
            marker->SetParent(parent);
            marker->SetActive(false);
        }
    }
}

QXUIPossibleSwapEffect* QXUIIngamePossibleMatchInfo::GetPossibleSwapEffect(int index) const {
    // The sign is checked before the cast, which would turn -1 into a huge index. An index in
    // range can still return none, when its marker could not be made.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Markers.size()) {
        return nullptr;
    }
    return m_Markers[static_cast<std::size_t>(index)].Get();
}

void QXUIIngamePossibleMatchInfo::SetActivePossibleMatchEffectAll(bool active) {
    // Reaches every marker made, including those the current move does not need.
    for (const eng::Ref<QXUIPossibleSwapEffect>& marker : m_Markers) {
        if (marker) {
            marker->SetActive(active);
        }
    }
}

void QXUIIngamePossibleMatchInfo::SetRotatePossibleMatchArrowGroup(const glm::vec3& worldPosition,
                                                                   float angleZ) {
    // The position is set in world space but the rotation below in local space, so any turn of the
    // parent adds to the angle.
    if (m_PossibleMatchArrowPositionParent) {
        m_PossibleMatchArrowPositionParent->GetTransform().SetPosition(worldPosition);
    }
    if (m_PossibleMatchArrowRotateParent) {
        // The angle comes in degrees and glm takes radians: 90 becomes about 1.571 and turns the
        // local x axis onto the local y axis.
        m_PossibleMatchArrowRotateParent->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(angleZ), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    RestartTween(m_PossibleMatchArrowTween.Get());
}
