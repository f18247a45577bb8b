#pragma once

#include "puzzle/actor/QXIngameActor.h"
#include "puzzle/actor/QXPlayerType.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The players of the running stage; a stage has the local player alone. Lookups
// answer the first match in the order the actors were added.
class QXIngameActorManager {
public:
    static constexpr const char* MyActorID = "1";

    QXIngameActorManager();

    bool Initialize() { return true; }
    void Release() { Clear(); }
    void Clear();
    void Reset();
    void Update();

    // false when an actor with the same id is there already.
    bool AddActor(std::unique_ptr<QXIngameActor> actor);

    int GetActorCount() const { return static_cast<int>(m_ActorList.size()); }
    const std::string& GetMyActorID() const { return m_MyActorID; }
    QXIngameActor* GetMyActor() const { return GetActorByID(m_MyActorID); }
    QXIngameActor* GetActorByID(std::string_view actorID) const;
    QXIngameActor* GetActorByType(QXPlayerType playerType) const;
    QXIngameActor* GetActorAt(int index) const;
    bool HasActorID(std::string_view actorID) const { return GetActorByID(actorID) != nullptr; }
    bool HasActorType(QXPlayerType playerType) const { return GetActorByType(playerType) != nullptr; }

private:
    std::string m_MyActorID = MyActorID;
    std::vector<std::unique_ptr<QXIngameActor>> m_ActorList;
};
