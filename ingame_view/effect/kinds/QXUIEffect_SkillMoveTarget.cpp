#include "ingame_view/effect/kinds/QXUIEffect_SkillMoveTarget.h"
