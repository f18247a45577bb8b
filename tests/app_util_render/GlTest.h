#pragma once

#include "engine/core/World.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "tests/support/HeadlessGl.h"

#include <gtest/gtest.h>

#include <memory>

// A small hidden window with the game's renderer, for utilities that work on the GPU.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(OpenHeadlessGl(64, 64, m_Window, m_Renderer, error)) << error;
    }
    void TearDown() override {
        // GL objects go while the context still exists.
        eng::World::Get().Reset();
        m_Renderer.reset();
        m_Window.reset();
    }

    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
};
