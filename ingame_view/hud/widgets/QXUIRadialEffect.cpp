/*
 * Builds the widget from its prefab, adding no behaviour to the base.
 */
#include "ingame_view/hud/widgets/QXUIRadialEffect.h"

#include "app/resources/QXPrefabUtil.h"

QXUIRadialEffect* QXUIRadialEffect::Create() {
    return QXPrefabUtil::Instantiate<QXUIRadialEffect>(TemplatePath);
}
