#pragma once

#include "ingame_view/effect/QXUIEffect.h"

// A mission object that waits hidden for its delay, then shows and moves; the
// kinds decide what the move is and when it ends.
class QXUIEffect_MissionMoveTarget : public QXUIEffect {
public:
    enum class State { WaitingShow = 0, NextDirect = 1, MaxCount = 2 };

    void Describe(eng::Fields& fields) override;

    void StartDirect(float delay);
    float GetDuration() const { return m_Delay + GetMoveDuration(); }
    void SetActiveRootObject(bool active);
    State GetState() const { return m_State; }

protected:
    QXUIEffect_MissionMoveTarget() = default;

    virtual float GetMoveDuration() const = 0;
    virtual void MoveStep() = 0;

    void OnUpdateEffect() override;

private:
    eng::Ref<eng::Object> m_RootObject;
    State m_State = State::WaitingShow;
    float m_Delay = 0.0f;
};
