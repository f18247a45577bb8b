#pragma once

// The layouts of the consent popup: at the first start, in the settings, and
// the withdrawal question.
enum class QXGDPRPopupType { AppStart = 0, Agree_Disagree = 1, YesNo = 2, MaxCount = 3 };
