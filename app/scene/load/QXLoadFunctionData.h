/*
 * Pairs one queued load step with the arguments it will receive.
 */
#pragma once

#include "app/scene/load/QXLoadFunction.h"

class QXLoadFunctionData {
public:
    QXLoadFunction Function;
    QXLoadArgs Args;
};
