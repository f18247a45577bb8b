/*
 * Carries nothing beyond the base record's type, delay and clock, so a reused one needs no Set
 * call.
 */
#pragma once

#include "puzzle/render/data/QXIngameRenderProcessorData.h"

class QXIngameRenderProcessorData_ShowFireworks : public QXIngameRenderProcessorData {
public:
    static constexpr QXIngameRenderProcessorType ms_Type = QXIngameRenderProcessorType::ShowFireWorks;

    QXIngameRenderProcessorData_ShowFireworks() : QXIngameRenderProcessorData(ms_Type) {}
};
