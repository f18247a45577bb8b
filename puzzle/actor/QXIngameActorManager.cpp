/*
 * Owns the players and passes update and release on to them in the order they were added. Ids are
 * read from the logic actors, so an actor must carry its id before AddActor compares it.
 */
#include "puzzle/actor/QXIngameActorManager.h"

QXIngameActorManager::QXIngameActorManager() {
    m_ActorList.reserve(2);
}

void QXIngameActorManager::Clear() {
    for (const auto& actor : m_ActorList) {
        actor->Release();
    }
    m_ActorList.clear();
}

// Restores the local player's id; the actor list stays as it is.
void QXIngameActorManager::Reset() {
    m_MyActorID = std::string(MyActorID);
}

void QXIngameActorManager::Update() {
    for (const auto& actor : m_ActorList) {
        actor->Update();
    }
}

bool QXIngameActorManager::AddActor(std::unique_ptr<QXIngameActor> actor) {
    // A refused actor is destroyed on return, since ownership has already passed to the parameter.
    if (!actor || HasActorID(actor->GetLogicActor()->GetActorID())) {
        return false;
    }
    m_ActorList.push_back(std::move(actor));
    return true;
}

QXIngameActor* QXIngameActorManager::GetActorByID(std::string_view actorID) const {
    for (const auto& actor : m_ActorList) {
        if (actor->GetLogicActor()->GetActorID() == actorID) {
            return actor.get();
        }
    }
    return nullptr;
}

QXIngameActor* QXIngameActorManager::GetActorByType(QXPlayerType playerType) const {
    for (const auto& actor : m_ActorList) {
        if (actor->GetLogicActor()->GetPlayerType() == playerType) {
            return actor.get();
        }
    }
    return nullptr;
}

QXIngameActor* QXIngameActorManager::GetActorAt(int index) const {
    // Checked while still signed; as size_t, -1 would become a huge index.
    if (index < 0 || index >= GetActorCount()) {
        return nullptr;
    }
    return m_ActorList[static_cast<std::size_t>(index)].get();
}
