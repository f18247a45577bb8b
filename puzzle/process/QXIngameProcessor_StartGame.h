#pragma once

#include "puzzle/process/QXIngameProcessor.h"

// Plays the stage-start presentation, announces tile kinds new in this stage
// and lets a stage-start tutorial begin; one sub-step per step.
class QXIngameProcessor_StartGame : public QXIngameProcessor {
public:
    enum class StartGameStep { StartDirect = 0, StartNewBlockIndicator = 1, EndDirect = 2, MaxCount = 3 };

    bool OnInitialize() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const QXIngameProcessorArgs* args) override;
    void OnExit() override {}
    void OnStep() override;

    StartGameStep GetStep() const { return m_Step; }

private:
    void PlayStartDirect();
    void ShowNewBlockIndicator();
    void EndStartDirect();
    uint32_t StageMapUID() const;

    StartGameStep m_Step = StartGameStep::StartDirect;
};
