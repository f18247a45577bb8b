#pragma once

// How a skill is staged on screen; stored as these integers in the skill
// property template.

enum class SkillDirectType { None = 0, BlockChangeRedBlock = 100, BlockChangeRainbow = 101 };

enum class SkillDirectActionType { Normal = 0, MoveTarget = 1, MoveTargetCurve = 2, MaxCount = 3 };

enum class SkillDirectTargetType { Block01 = 0, Block02 = 1, SkillIconCenter = 2, MaxCount = 3 };

enum class SkillDirectEffectType { None = 0, ChangeComplete = 1, Smoke = 2, MaxCount = 3 };

enum class SkillDirectCurveDirectionType { Left = 0, Right = 1, Random = 2, MaxCount = 3 };

enum class QXIngameRenderVirtualPosEffectType { None = 0, MaxCount = 1 };
