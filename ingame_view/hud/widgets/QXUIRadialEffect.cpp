#include "ingame_view/hud/widgets/QXUIRadialEffect.h"

#include "app/resources/QXPrefabUtil.h"
#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIRadialEffect);

QXUIRadialEffect* QXUIRadialEffect::Create() {
    return QXPrefabUtil::Instantiate<QXUIRadialEffect>(TemplatePath);
}
