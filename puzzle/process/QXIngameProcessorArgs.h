#pragma once

#include "puzzle/process/QXIngameProcessorType.h"

// What a switch may hand to the processor it enters. A record naming another
// type than the target makes the target current without entering it.
class QXIngameProcessorArgs {
public:
    explicit QXIngameProcessorArgs(QXIngameProcessorType type = QXIngameProcessorType::None)
        : m_ProcessorType(type) {}

    QXIngameProcessorType m_ProcessorType;
};
