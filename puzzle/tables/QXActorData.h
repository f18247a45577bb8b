#pragma once

#include <cstdint>
#include <string>

// An actor record. No tag reader knows this class, so a data file naming it
// yields nothing; stages take their one player from the actor manager.
class QXActorData {
public:
    uint32_t UID = 0;
    std::string Name;
};
