/*
 * Arguments that only the input-idle processor accepts; they carry no further data.
 */
#pragma once

#include "puzzle/process/QXIngameProcessorArgs.h"

class QXIngameProcessorArgs_InputIdle : public QXIngameProcessorArgs {
public:
    QXIngameProcessorArgs_InputIdle() : QXIngameProcessorArgs(QXIngameProcessorType::InputIdle) {}
};
