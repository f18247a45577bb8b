#pragma once

namespace QXTag {

// Registers every data class of the game with the type registry.
class QXTagDataConfigration {
public:
    static void Initialize();
    static void RegisterAll();
};

} // namespace QXTag
