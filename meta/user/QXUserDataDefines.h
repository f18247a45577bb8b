/*
 * The states of a tutorial entry, which is Ing by default.
 */
#pragma once

namespace QXUserDataDefines {

enum class QuestState { Ing = 0, ConditionComplete = 1, Complete = 2, MaxCount = 3 };

} // namespace QXUserDataDefines
