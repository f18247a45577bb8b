/*
 * Wraps one logic actor, created with the player and destroyed with it, and forwards set-up,
 * update and release.
 */
#pragma once

#include "puzzle/actor/QXLogicActor.h"

#include <memory>
#include <string>

// A player of the running stage.
class QXIngameActor {
public:
    bool Initialize(QXPlayerType playerType, std::string actorID);
    void Release() { m_LogicActor->Release(); }
    void Update() { m_LogicActor->Update(); }

    // Still owned here; callers must not delete it.
    QXLogicActor* GetLogicActor() const { return m_LogicActor.get(); }

private:
    std::unique_ptr<QXLogicActor> m_LogicActor = std::make_unique<QXLogicActor>();
};
