// The main of every test program. The components of each layer are made known
// before the first test, once, as the game program does at start-up, so that a
// type named only in a template loads in a test as it does in the game.
#include "app/registry/QXGameComponents.h"
#include "engine/platform/EngineComponents.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    eng::EngineComponents::Register();
    QXGameComponents::Register();
    return RUN_ALL_TESTS();
}
