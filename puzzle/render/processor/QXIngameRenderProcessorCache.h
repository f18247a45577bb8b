#pragma once

#include "puzzle/render/QXIngameRenderTypePool.h"
#include "puzzle/render/processor/QXIngameRenderProcessor.h"

using QXIngameRenderProcessorCache = QXIngameRenderTypePool<QXIngameRenderProcessor, 128>;
