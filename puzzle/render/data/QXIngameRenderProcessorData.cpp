/*
 * Advances a record's clock; ticking twice in one frame would bring it due early.
 */
#include "puzzle/render/data/QXIngameRenderProcessorData.h"

#include "app/time/QXTime.h"

void QXIngameRenderProcessorData::Tick() {
    m_Elapsed += QXTime::GetDeltaTime();
}
