/*
 * Forwards a player's set-up to its logic actor.
 */
#include "puzzle/actor/QXIngameActor.h"

#include <utility>

bool QXIngameActor::Initialize(QXPlayerType playerType, std::string actorID) {
    return m_LogicActor->Initialize(playerType, std::move(actorID));
}
