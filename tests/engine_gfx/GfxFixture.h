/*
 * Gives graphics tests a GL context and helpers to draw quads and read pixels back. SetUp builds
 * window, shaders and batch in that order, and TearDown releases them in reverse. A test calls
 * Begin, queues quads, calls m_Batch->End and then Read; Red, Green and Blue take the same
 * coordinates as the quads.
 */
#pragma once

#include "engine/gfx/Image.h"
#include "engine/gfx/ShaderLibrary.h"
#include "engine/gfx/SpriteBatch.h"
#include "engine/platform/Window.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>

// A hidden 64 x 64 headless window with the engine's shaders and a batch whose
// world units are pixels, origin bottom-left.
class GfxFixture : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        eng::WindowOptions options;
        options.m_Width = kSize;
        options.m_Height = kSize;
        options.m_Headless = true;
        std::string error;
        m_Window = eng::Window::Create(options, error);
        ASSERT_TRUE(m_Window) << error;
        m_Shaders = std::make_unique<eng::ShaderLibrary>(VORLA_SOURCE_DIR "/assets/Shaders");
        m_Batch = std::make_unique<eng::SpriteBatch>();
        ASSERT_TRUE(m_Batch->Init(*m_Shaders, error)) << error;
    }

    // Batch and shaders hold GL objects, which have to be deleted while the window's context still
    // exists.
    void TearDown() override {
        m_Batch.reset();
        m_Shaders.reset();
        m_Window.reset();
    }

    void Begin() {
        glViewport(0, 0, kSize, kSize);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        m_Batch->Begin(glm::ortho(0.0f, float(kSize), 0.0f, float(kSize)), 0.0f);
    }

    static void Rect(float x0, float y0, float x1, float y1, glm::vec2 (&out)[4]) {
        // Clockwise from the bottom-left: (0, 0, 64, 64) gives (0, 0), (0, 64), (64, 64), (64, 0).
        out[0] = {x0, y0};
        out[1] = {x0, y1};
        out[2] = {x1, y1};
        out[3] = {x1, y0};
    }

    // With the defaults this is a plain quad in the given colour. The clip argument takes an index
    // returned by AddClip, or 0 for no clipping.
    void Quad(float x0, float y0, float x1, float y1, const glm::vec4& color, eng::SortKey key = {},
              const eng::Material* material = nullptr, const eng::Texture* texture = nullptr,
              uint16_t clip = 0) {
        glm::vec2 corners[4];
        Rect(x0, y0, x1, y1, corners);
        m_Batch->AddQuad(key, material, texture, corners, {0.0f, 1.0f, 1.0f, 0.0f}, color, clip);
    }

    // Pixel at (x, y) with y counted from the bottom, like world units here.
    eng::Image Read() { return eng::Image::ReadFramebuffer(); }
    // Image rows count from the top, so y is flipped: y = 0 reads row 63 and y = 63 reads row 0.
    static uint8_t Red(const eng::Image& image, int x, int y) { return image.Channel(x, kSize - 1 - y, 0); }
    static uint8_t Green(const eng::Image& image, int x, int y) { return image.Channel(x, kSize - 1 - y, 1); }
    static uint8_t Blue(const eng::Image& image, int x, int y) { return image.Channel(x, kSize - 1 - y, 2); }

    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::ShaderLibrary> m_Shaders;
    std::unique_ptr<eng::SpriteBatch> m_Batch;
};
