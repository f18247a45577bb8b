#pragma once

// Which of the HUD's three effect parents an effect goes under.
enum class QXUIEffectDepthType { Low = 0, Medium = 1, High = 2, MaxCount = 3 };
