/*
 * Marks a stage start by its type alone; the delay and clock come from the base record.
 */
#pragma once

#include "puzzle/render/data/QXIngameRenderProcessorData.h"

class QXIngameRenderProcessorData_StageStartDirect : public QXIngameRenderProcessorData {
public:
    static constexpr QXIngameRenderProcessorType ms_Type = QXIngameRenderProcessorType::StageStartDirect;

    QXIngameRenderProcessorData_StageStartDirect() : QXIngameRenderProcessorData(ms_Type) {}
};
