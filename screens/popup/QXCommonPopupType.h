#pragma once

// The button group a common popup shows.
enum class QXCommonPopupType { Close = 0, Confirm = 1, YesNo = 2, MaxCount = 3 };
