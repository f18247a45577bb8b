// The formats are tried on the game's own data classes, which every test here
// reads and writes by name.
#include "tagdata/game/QXGameTagBindings.h"

#include <gtest/gtest.h>

namespace {

class GameDataClasses : public ::testing::Environment {
public:
    void SetUp() override { QXTag::QXGameTagBindings::Install(); }
};

const ::testing::Environment* const ms_Classes = ::testing::AddGlobalTestEnvironment(new GameDataClasses);

} // namespace
