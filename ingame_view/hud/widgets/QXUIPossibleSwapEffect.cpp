/*
 * Instantiates the marker from its prefab, exposes its colour tween to the template fields, and
 * restarts that tween on activation so a reused marker does not resume mid-pulse.
 */
#include "ingame_view/hud/widgets/QXUIPossibleSwapEffect.h"

#include "app/resources/QXPrefabUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/TweenColor.h"

QXUIPossibleSwapEffect* QXUIPossibleSwapEffect::Create() {
    return QXPrefabUtil::Instantiate<QXUIPossibleSwapEffect>(TemplatePath);
}

void QXUIPossibleSwapEffect::Describe(eng::Fields& fields) {
    fields("m_twColor", m_twColor);
}

void QXUIPossibleSwapEffect::SetActive(bool active) {
    QXUIHudWidget::SetActive(active);
    // Hiding leaves the tween alone; the next activation rewinds it.
    if (active) {
        RestartTween(m_twColor.Get());
    }
}

void QXUIPossibleSwapEffect::SetWorldPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
}
