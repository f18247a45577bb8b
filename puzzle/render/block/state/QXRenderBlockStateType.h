/*
 * Keys the state tables; None has no entry, so changing to it does nothing.
 */
#pragma once

enum class QXRenderBlockStateType { None = 0, Idle = 1 };
