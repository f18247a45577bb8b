#include "ingame_view/effect/kinds/QXUIEffect_SkillMoveTarget.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIEffect_SkillMoveTarget);
