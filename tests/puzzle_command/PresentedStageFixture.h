#pragma once

#include "engine/core/Frame.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "tests/puzzle_command/RecordingRenderProcess.h"
#include "tests/puzzle_command/StageFixture.h"

// A HUD whose clips take set times and that counts what it was asked.
class RecordingHud : public QXUIIngameMain {
public:
    float GetIngameShowAnimationDuration() const override { return m_ShowSeconds; }
    float GetIngameHideAnimationDuration() const override { return m_HideSeconds; }
    void PlayIngameShowAnimTransform() override { ++m_ShowClips; }
    void PlayIngameHideAnimation() override { ++m_HideClips; }
    void SetActiveMenuButton(bool active) override { m_MenuShown = active; }
    void UpdateHintUI() override { ++m_HintUpdates; }

    float m_ShowSeconds = 0.0f;
    float m_HideSeconds = 0.0f;
    int m_ShowClips = 0;
    int m_HideClips = 0;
    int m_HintUpdates = 0;
    bool m_MenuShown = true;
};

// The stage of StageTest with the real render process and engine frames, so
// that the render queue's busy flag paces the stage as in the game.
class PresentedStageTest : public StageTest {
public:
    void SetUp() override {
        auto hud = std::make_unique<RecordingHud>();
        m_Hud = hud.get();
        QXUIIngameMain::SetInstance(std::move(hud));
        m_IngameMainForProcessors = m_Hud;
        StageTest::SetUp();
        m_Render.Initialize(&m_Board, nullptr, m_Hud, nullptr, &m_Random, nullptr, &m_Info, nullptr, nullptr,
                            nullptr, false);
    }
    void TearDown() override {
        StageTest::TearDown();
        m_Render.Release();
        QXUIIngameMain::FreeInstance();
    }

    QXIngameRenderProcess* RenderProcess() override { return &m_Render; }
    // The engine's frame (time, tasks), then the stage's logic in its order.
    void AdvanceTime() override { eng::Frame::Step(0.1); }
    void AfterProcess() override { m_Render.Update(); }

    RecordingRenderProcess m_Render;
    RecordingHud* m_Hud = nullptr;
};
