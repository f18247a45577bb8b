#pragma once

#include "puzzle/render/QXIngameRenderTypePool.h"
#include "puzzle/render/data/QXIngameRenderProcessorData.h"

using QXIngameRenderProcessorDataCache = QXIngameRenderTypePool<QXIngameRenderProcessorData, 100>;
