/*
 * Stores the player type and takes over the id string by move.
 */
#include "puzzle/actor/QXLogicActor.h"

#include <utility>

bool QXLogicActor::Initialize(QXPlayerType playerType, std::string actorID) {
    m_PlayerType = playerType;
    m_ActorID = std::move(actorID);
    return true;
}
