#include "puzzle/render/block/state/QXRenderBlockState_Idle.h"

#include "puzzle/render/block/state/QXRenderBlockStateArgs_Idle.h"

bool QXRenderBlockState_Idle::OnEnter(QXRenderBlockStateArgs* args) {
    // A null record fails the cast as well, so both null and a wrong type refuse the entry.
    return dynamic_cast<QXRenderBlockStateArgs_Idle*>(args) != nullptr;
}
