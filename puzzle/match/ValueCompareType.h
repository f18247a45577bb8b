/*
 * Names the integer comparisons that QXInGameUtil::CompareValue carries out.
 */
#pragma once

enum class ValueCompareType { Low = 0, LowEqual = 1, Equal = 2, High = 3, HighEqual = 4, MaxCount = 5 };
