/*
 * Keeps a mission object hidden until its delay has passed, then hands each update to the kind's
 * MoveStep. StartDirect picks the first state, and OnUpdateEffect makes the change from waiting to
 * moving.
 */
#include "ingame_view/effect/kinds/QXUIEffect_MissionMoveTarget.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"

void QXUIEffect_MissionMoveTarget::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_RootObject", m_RootObject);
}

void QXUIEffect_MissionMoveTarget::StartDirect(float delay) {
    m_Delay = delay;
    // A delay of 0 or less shows the object and starts the move without waiting.
    m_State = delay <= 0.0f ? State::NextDirect : State::WaitingShow;
    SetActiveRootObject(m_State == State::NextDirect);
}

void QXUIEffect_MissionMoveTarget::SetActiveRootObject(bool active) {
    if (m_RootObject) {
        m_RootObject->SetActive(active);
    }
}

void QXUIEffect_MissionMoveTarget::OnUpdateEffect() {
    if (m_State == State::WaitingShow) {
        if (GetElapsed() < m_Delay) {
            return;
        }
        // The clock restarts here, so MoveStep measures its progress without subtracting the
        // delay.
        ResetElapsed();
        SetActiveRootObject(true);
        m_State = State::NextDirect;
    }
    MoveStep();
}
