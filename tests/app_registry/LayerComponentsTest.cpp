// The test programs start as the game does: every layer's component types are
// known before the first template. This program names none of those types in
// code, so the template below is the only thing that asks for them.
#include "app/registry/QXGameComponents.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/platform/EngineComponents.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldWriter.h"
#include "engine/templates/Instantiate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

class LayerComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_OldAssets = eng::Paths::AssetsDir();
        m_OldGenerated = eng::Paths::GeneratedResourcesDir();
        eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data");
        eng::Paths::SetGeneratedResourcesDir("");
    }
    void TearDown() override {
        eng::World::Get().Reset();
        eng::Paths::SetAssetsDir(m_OldAssets);
        eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
    }

    std::filesystem::path m_OldAssets;
    std::filesystem::path m_OldGenerated;
};

TEST_F(LayerComponentsTest, ATypeOfEachLayerNamedOnlyInATemplateIsBuiltWithItsFields) {
    std::string error;
    eng::Object* root = eng::Instantiate("OneOfEachLayer", nullptr, &error);
    ASSERT_NE(root, nullptr) << error;

    struct Case {
        const char* object;
        const char* type;
        const char* field;
        nlohmann::json value;
    };
    const Case cases[] = {
        {"Engine", "eng::BoxCollider", "m_Size", {2.0, 3.0, 4.0}},
        {"Toolkit", "tk::TweenScale", "to", {5.0, 6.0, 7.0}},
        {"Game", "QXValueAnimation", "m_DurationTime", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const eng::Transform* child = root->GetTransform().Find(c.object);
        ASSERT_NE(child, nullptr);
        const auto& components = child->GetObject().Components();
        ASSERT_EQ(components.size(), 1u);
        EXPECT_EQ(eng::ComponentRegistry::NameOf(*components.front()), c.type);
        eng::FieldWriter fields([](eng::Object*) { return nlohmann::json(); });
        components.front()->Describe(fields);
        EXPECT_EQ(fields.Result().value(c.field, nlohmann::json()), c.value);
    }
}

// Whoever loads templates makes the call once; a second call, from a tool or a
// fixture that cannot know, must leave every name where it was.
TEST_F(LayerComponentsTest, RegisteringAgainChangesNothing) {
    std::vector<std::string> logged;
    const eng::Log::Sink previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view text) { logged.emplace_back(text); });
    eng::EngineComponents::Register();
    QXGameComponents::Register();
    eng::Log::SetSink(previous);
    EXPECT_TRUE(logged.empty()) << logged.front();

    std::string error;
    eng::Object* root = eng::Instantiate("OneOfEachLayer", nullptr, &error);
    ASSERT_NE(root, nullptr) << error;
    const eng::Transform* game = root->GetTransform().Find("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(eng::ComponentRegistry::NameOf(*game->GetObject().Components().front()), "QXValueAnimation");
}

} // namespace
