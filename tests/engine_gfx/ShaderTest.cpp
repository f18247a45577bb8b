/*
 * Checks shaders and materials through the real library: which uniforms a shader's two variants
 * have, how the water shader follows its mask, what failures report, and how material values
 * behave across a shader swap and a clone. The fixture supplies the GL context, the library in
 * m_Shaders and the batch that the water test draws with. Failed lookups return null and write to
 * the log, while building a shader from source hands its message back in a string.
 */
#include "GfxFixture.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Log.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using ShaderTest = GfxFixture;

TEST_F(ShaderTest, EveryLookOfTheGameCompilesAndDeclaresItsValues) {
    const struct {
        const char* shader;
        std::vector<const char*> uniforms;
    } cases[] = {
        {"Unlit/Transparent Colored", {"_MainTex", "_MainTex_ST", "_Color"}},
        {"Unlit/Transparent ColoredEx", {"_MainTex", "_Intensity"}},
        {"Vorlamere/Water",
         {"_MainTex", "_SubTex", "_TextureVisibility", "_TextureVisibility2", "_MoveDirection",
          "_MoveDirection2", "_Factor", "_WaterColor", "_WaterAlpha", "_MoveValue", "_MoveValue2",
          "_MaskTex"}},
    };
    for (const auto& c : cases) {
        const eng::Shader* shader = m_Shaders->Get(c.shader);
        ASSERT_NE(shader, nullptr) << c.shader;
        for (const char* uniform : c.uniforms) {
            // A negative location means that the variant has no such uniform. Both variants are
            // asked because a name found in one need not exist in the other.
            EXPECT_GE(shader->Location(uniform), 0) << c.shader << " " << uniform;
            EXPECT_GE(shader->Location(uniform, eng::ShaderVariant::Clipped), 0)
                << c.shader << " " << uniform;
        }
        // Only the clipped variant pays for clipping.
        EXPECT_LT(shader->Location("_ClipRect"), 0) << c.shader;
        EXPECT_GE(shader->Location("_ClipRect", eng::ShaderVariant::Clipped), 0) << c.shader;
    }
}

// A water quad over the whole frame with a mask whose top row has four
// columns, left to right: white, mid grey, transparent white, opaque black; its
// bottom row is transparent, so the picture's top half alone holds water.
TEST_F(ShaderTest, WaterShowsOnlyInsideItsMaskAsStrongAsTheMaskIsBright) {
    constexpr int kColumns = 8;
    const std::uint8_t columns[4][4] = {
        {255, 255, 255, 255}, {128, 128, 128, 255}, {255, 255, 255, 0}, {0, 0, 0, 255}};
    std::uint8_t pixels[2][kColumns][4] = {};
    // Two equal texels per mask value: x / 2 maps 0 and 1 to white, 2 and 3 to grey, 4 and 5 to
    // transparent, 6 and 7 to black. Row 1 keeps its zeros.
    for (int x = 0; x < kColumns; ++x) {
        for (int c = 0; c < 4; ++c) {
            pixels[0][x][c] = columns[x / 2][c];
        }
    }
    auto mask = eng::Texture::FromPixels(kColumns, 2, &pixels[0][0][0]);
    ASSERT_TRUE(mask);
    eng::Material water(m_Shaders->Get("Vorlamere/Water"), "Water");
    water.SetColor("_WaterColor", {0.0f, 0.5f, 1.0f, 1.0f});
    water.SetFloat("_WaterAlpha", 1.0f);
    // The material gets a plain pointer while the local keeps ownership, so the mask has to live
    // until the batch has drawn.
    water.SetTexture("_MaskTex", mask.get());

    Begin();
    Quad(0.0f, 0.0f, float(kSize), float(kSize), {1, 1, 1, 1}, {}, &water);
    m_Batch->End();
    const eng::Image image = Read();
    // Middles of each pair of mask texels, where filtering keeps the texels' own value.
    const int column = kSize / 4;
    const int top = kSize * 3 / 4;
    // White lets the water colour through whole: 1.0 gives blue 255 and 0.5 gives green 128. Grey
    // 128 then halves the blue to 128.
    EXPECT_NEAR(Blue(image, column / 2, top), 255, 2) << "full water in white";
    EXPECT_NEAR(Green(image, column / 2, top), 128, 2);
    EXPECT_NEAR(Blue(image, column + column / 2, top), 128, 3) << "half water in grey";
    EXPECT_EQ(Blue(image, 2 * column + column / 2, top), 0) << "none where the mask is transparent";
    EXPECT_EQ(Blue(image, 3 * column + column / 2, top), 0) << "none where the mask is black";
    EXPECT_EQ(Blue(image, column / 2, kSize / 4), 0) << "the mask stands upright, as a picture does";
}

TEST_F(ShaderTest, BadShadersAreReportedAndMissing) {
    std::vector<std::string> lines;
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
    EXPECT_EQ(m_Shaders->Get("No/Such Shader"), nullptr);
    // This path leads out of the shader directory and back to a real shader, and must still find
    // nothing.
    EXPECT_EQ(m_Shaders->Get("../Shaders/Unlit/Transparent Colored"), nullptr);
    // Asked a second time to show that the failure is remembered: three requests leave two log
    // lines.
    EXPECT_EQ(m_Shaders->Get("No/Such Shader"), nullptr);
    eng::Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 2u) << "a missing shader is reported once";
    EXPECT_NE(lines[0].find("No/Such Shader"), std::string::npos);

    std::string error;
    EXPECT_FALSE(eng::Shader::FromSource("void main() { nope }", "Broken", error));
    EXPECT_NE(error.find("vertex stage"), std::string::npos) << error;
    // The include leaves the directory given as the last argument, and the error has to name the
    // include.
    EXPECT_FALSE(eng::Shader::FromSource("#include \"../secret\"\n", "Climbing", error, m_Shaders->Dir()));
    EXPECT_NE(error.find("bad include"), std::string::npos) << error;
}

TEST_F(ShaderTest, MaterialValuesOutliveAShaderSwapAndCloneIsIndependent) {
    eng::Material material(m_Shaders->Get(eng::ShaderLibrary::kSpriteShader), "Swap");
    material.SetFloat("_Intensity", 0.8f);
    material.SetColor("_Color", {1, 0, 0, 0.5f});
    EXPECT_TRUE(material.HasProperty("_Intensity"));
    // Values belong to the material by name, so what was set under the first shader is still there
    // under the next.
    material.SetShader(m_Shaders->Get("Unlit/Transparent ColoredEx"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Intensity"), 0.8f);

    auto copy = material.Clone();
    copy->SetFloat("_Intensity", 0.1f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Intensity"), 0.8f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Intensity"), 0.1f);
    EXPECT_EQ(copy->GetColor("_Color").a, 0.5f);
    EXPECT_FALSE(material.HasProperty("_Unknown"));
    // Reading a value that was never set gives 0 and is no error.
    EXPECT_EQ(material.GetFloat("_Unknown"), 0.0f);
}

} // namespace
