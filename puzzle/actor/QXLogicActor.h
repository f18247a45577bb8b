#pragma once

#include "puzzle/actor/QXPlayerType.h"

#include <string>

// The rules-side half of a player taking part in a stage.
class QXLogicActor {
public:
    bool Initialize(QXPlayerType playerType, std::string actorID);
    void Release() {}
    void Update() {}

    QXPlayerType GetPlayerType() const { return m_PlayerType; }
    void SetPlayerType(QXPlayerType playerType) { m_PlayerType = playerType; }
    const std::string& GetActorID() const { return m_ActorID; }

private:
    QXPlayerType m_PlayerType = QXPlayerType::Me;
    std::string m_ActorID;
};
