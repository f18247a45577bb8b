#pragma once

#include "puzzle/process/QXIngameProcessor.h"

// Entered after the start sequence and after every accepted change: saves the
// progress, then judges the board.
class QXIngameProcessor_InputSetting : public QXIngameProcessor {
public:
    bool OnInitialize() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const QXIngameProcessorArgs* args) override;
    void OnExit() override {}
    void OnStep() override;
};
