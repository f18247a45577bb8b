#pragma once

// The effects the factory has templates for.
enum class QXUIEffectType { BlockDestroyed = 0, FireWorks = 1, MaxCount = 2 };
