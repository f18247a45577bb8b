#pragma once

#include "puzzle/process/QXIngameProcess.h"

// The process the game plays with: it keeps the stage's play time, which runs
// from creation through the start clip and the result, in scaled time.
class QXInGameProcessSingle : public QXIngameProcess {
public:
    float GetPlayingTime() const override { return m_PlayingTime; }
    void SetPlayingTime(int seconds) override { m_PlayingTime = static_cast<float>(seconds); }
    void OnUpdate() override;
    bool OnInitialize() override;
    void OnRelease() override {}

private:
    float m_PlayingTime = 0.0f;
};
