/*
 * Selects the character check QXInputUtil::IsValid applies; MaxCount selects none and fails.
 */
#pragma once

enum class InputCheckerType { OnlyNumber = 0, NumberAlphabet = 1, MaxCount = 2 };
