#include "GfxFixture.h"

#include "engine/gfx/Material.h"
#include "engine/io/Log.h"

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
          "_MoveDirection2", "_Factor", "_WaterColor", "_WaterAlpha", "_MoveValue", "_MoveValue2"}},
    };
    for (const auto& c : cases) {
        const eng::Shader* shader = m_Shaders->Get(c.shader);
        ASSERT_NE(shader, nullptr) << c.shader;
        for (const char* uniform : c.uniforms) {
            EXPECT_GE(shader->Location(uniform), 0) << c.shader << " " << uniform;
            EXPECT_GE(shader->Location(uniform, eng::ShaderVariant::Clipped), 0)
                << c.shader << " " << uniform;
        }
        // Only the clipped variant pays for clipping.
        EXPECT_LT(shader->Location("_ClipRect"), 0) << c.shader;
        EXPECT_GE(shader->Location("_ClipRect", eng::ShaderVariant::Clipped), 0) << c.shader;
    }
}

TEST_F(ShaderTest, BadShadersAreReportedAndMissing) {
    std::vector<std::string> lines;
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
    EXPECT_EQ(m_Shaders->Get("No/Such Shader"), nullptr);
    EXPECT_EQ(m_Shaders->Get("../Shaders/Unlit/Transparent Colored"), nullptr);
    EXPECT_EQ(m_Shaders->Get("No/Such Shader"), nullptr);
    eng::Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 2u) << "a missing shader is reported once";
    EXPECT_NE(lines[0].find("No/Such Shader"), std::string::npos);

    std::string error;
    EXPECT_FALSE(eng::Shader::FromSource("void main() { nope }", "Broken", error));
    EXPECT_NE(error.find("vertex stage"), std::string::npos) << error;
    EXPECT_FALSE(eng::Shader::FromSource("#include \"../secret\"\n", "Climbing", error, m_Shaders->Dir()));
    EXPECT_NE(error.find("bad include"), std::string::npos) << error;
}

TEST_F(ShaderTest, MaterialValuesOutliveAShaderSwapAndCloneIsIndependent) {
    eng::Material material(m_Shaders->Get(eng::ShaderLibrary::kSpriteShader), "Swap");
    material.SetFloat("_Intensity", 0.8f);
    material.SetColor("_Color", {1, 0, 0, 0.5f});
    EXPECT_TRUE(material.HasProperty("_Intensity"));
    material.SetShader(m_Shaders->Get("Unlit/Transparent ColoredEx"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Intensity"), 0.8f);

    auto copy = material.Clone();
    copy->SetFloat("_Intensity", 0.1f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Intensity"), 0.8f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Intensity"), 0.1f);
    EXPECT_EQ(copy->GetColor("_Color").a, 0.5f);
    EXPECT_FALSE(material.HasProperty("_Unknown"));
    EXPECT_EQ(material.GetFloat("_Unknown"), 0.0f);
}

} // namespace
