#pragma once

#include "engine/core/Frame.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

// Every test starts from an empty world at time 0 and leaves one behind.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        eng::Frame::SetRenderHook(nullptr);
        eng::World::Get().Reset();
    }
    static void Step(double dt = 0.25) { eng::Frame::Step(dt); }
    static void Steps(int count, double dt = 0.25) {
        for (int i = 0; i < count; ++i) {
            Step(dt);
        }
    }
};
