#pragma once

#include "puzzle/tables/QXActorData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>
#include <utility>

// The actor table. Like its records it is unknown to the tag readers and never
// bound, so a category file of this class is skipped by the data-set load.
class QXActorCategory {
public:
    QXActorCategory() : m_Name("ActorCategory") {}
    explicit QXActorCategory(std::string name) : m_Name(std::move(name)) {}

    const std::string& GetName() const { return m_Name; }
    // None for an unknown id.
    QXActorData* GetData(uint32_t uid) const { return Datas.Find(uid); }

    QXTag::QXTagMap<uint32_t, QXActorData> Datas;

private:
    std::string m_Name;
};
