/*
 * Carries the two values for entering idle, reused in place by the tile's EnterIdle.
 */
#pragma once

#include "puzzle/render/block/state/QXRenderBlockStateArgs.h"

class QXRenderBlockStateArgs_Idle : public QXRenderBlockStateArgs {
public:
    void Set(bool flag, float time) {
        Flag = flag;
        Time = time;
    }

    float Time = 0.0f;
    bool Flag = false;
};
