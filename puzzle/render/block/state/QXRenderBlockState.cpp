/*
 * Holds the fixed part of a state's life, calling the hooks of the derived state at set points.
 */
#include "puzzle/render/block/state/QXRenderBlockState.h"

#include "app/time/QXTime.h"

#include <algorithm>

bool QXRenderBlockState::Initialize(QXRenderBlock* owner, QXCellPosCalculator* calculator,
                                    QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory) {
    m_Owner = owner;
    m_CellPosCalculator = calculator;
    m_SoundSystem = soundSystem;
    m_EffectFactory = effectFactory;
    // Comes after the assignments so that the hook can already use Owner(); Release runs its hook
    // before nulling them for the same reason.
    OnInitialize();
    return true;
}

void QXRenderBlockState::Release() {
    OnRelease();
    m_Owner = nullptr;
    m_CellPosCalculator = nullptr;
    m_SoundSystem = nullptr;
    m_EffectFactory = nullptr;
}

bool QXRenderBlockState::Enter(QXRenderBlockStateArgs* args) {
    // Reset before OnEnter, so a state may set itself done while it is being entered.
    m_IsDone = false;
    m_Elapsed = 0.0f;
    return OnEnter(args);
}

void QXRenderBlockState::Update() {
    const float delta = m_UseSmoothDeltaTime ? QXTime::GetSmoothDeltaTime() : QXTime::GetDeltaTime();
    // At speed 2, a frame of 0.02 seconds adds 0.04.
    m_Elapsed += delta * m_Speed;
    OnUpdate();
}

void QXRenderBlockState::SetSpeed(float speed) {
    // A speed of 0.5 becomes 1.0. Enter does not reset the speed, so it lasts into later entries.
    m_Speed = std::max(1.0f, speed);
}
