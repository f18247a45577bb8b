/*
 * Names the two stage lists; MaxCount is their number, not a list.
 */
#pragma once

enum class LevelselectStageListType { Normal = 0, Hard = 1, MaxCount = 2 };
