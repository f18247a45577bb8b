#pragma once

#include "puzzle/board/QXBlockTypes.h"

// One look of a tile view (one tile kind's sprites, pin, border and widgets).
// The engine-side drawing does not exist yet, so every operation does nothing;
// tests record the calls by overriding them.
class QXUIBlockObject_T_Base {
public:
    virtual ~QXUIBlockObject_T_Base() = default;

    virtual void HidePinAndBorderAlphaDirect() {}
    virtual void PlayRotateTween(float /*duration*/, float /*angle*/) {}
    virtual void ResetBlockSpriteColor() {}
    virtual void SetActiveCornerWidget(int /*corner*/, bool /*on*/) {}
    virtual void SetActiveWarningWidget(int /*side*/, bool /*on*/) {}
    virtual void SetActiveCenterWarningWidget(bool /*on*/) {}
    virtual void SetBlockInfo(QXBlockKindType /*kind*/, QXBlockRotateType /*rotation*/,
                              QXCellRegionType /*region*/, bool /*pinned*/, bool /*newMarker*/) {}
    virtual void SetSpriteSize(int /*size*/) {}
};
