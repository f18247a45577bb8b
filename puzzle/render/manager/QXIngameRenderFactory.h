#pragma once

#include "puzzle/render/data/QXIngameRenderProcessorData.h"
#include "puzzle/render/processor/QXIngameRenderProcessor.h"

#include <memory>

// Makes the processor and the record class of each render type; null for types
// without one.
class QXIngameRenderFactory {
public:
    static std::unique_ptr<QXIngameRenderProcessor> CreateProcessor(QXIngameRenderProcessorType type);
    static std::unique_ptr<QXIngameRenderProcessorData> CreateData(QXIngameRenderProcessorType type);
};
