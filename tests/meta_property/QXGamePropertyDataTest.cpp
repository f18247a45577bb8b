/*
 * Checks that QXGamePropertyData is built from its JSON template in the assets folder, and that
 * its debug switches, its deep log mode and its copying behave. A test either takes the shipped
 * template or calls UseTemplate before Create, which writes a template into a scratch folder and
 * points the assets path there. That path and the registered instance are shared by the whole
 * process, so the fixture puts both back after each test.
 */
#include "meta/property/QXGamePropertyData.h"
#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "engine/io/Paths.h"
#include "tests/app_support/AppTest.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class QXGamePropertyDataTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Remembered before a test can call UseTemplate, because TearDown puts this path back.
        m_OldAssets = eng::Paths::AssetsDir();
        QXResources::Initialize();
    }
    void TearDown() override {
        // Runs after each test, also where no instance was registered, so Destroy must accept
        // that. The assets path is restored before the scratch folder goes, so it does not point
        // at a deleted folder.
        Module::SGT<QXGamePropertyData>::Destroy();
        eng::Paths::SetAssetsDir(m_OldAssets);
        // The path is still empty when the test did not call UseTemplate; then there is nothing to
        // delete.
        if (!m_Scratch.empty()) {
            std::filesystem::remove_all(m_Scratch);
        }
        AppTest::TearDown();
    }

    // An assets folder holding only a properties template with the given component body.
    void UseTemplate(const std::string& fields) {
        // The process id keeps test processes that run side by side out of each other's folder.
        m_Scratch = std::filesystem::temp_directory_path() / ("vorla-props-" + std::to_string(::getpid()));
        const std::filesystem::path folder = m_Scratch / "Resources/Prefab/Common";
        std::filesystem::create_directories(folder);
        // The fields go right after the type's value, so a non-empty text must start with a comma.
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything reads it.
        std::ofstream(folder / "GamePropertyData.json")
            << R"({"name": "GamePropertyData", "components": [{"type": "QXGamePropertyData")" << fields
            << "}]}";
        eng::Paths::SetAssetsDir(m_Scratch);
    }

    std::filesystem::path m_OldAssets;
    std::filesystem::path m_Scratch;
};

TEST_F(QXGamePropertyDataTest, ShippedTemplateLoadsWithTheStageSnapSizes) {
    QXGamePropertyData* properties = QXGamePropertyData::Create();
    ASSERT_NE(properties, nullptr);
    // Has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(properties->m_SnapSizeInfoList.size(), 3u);
    EXPECT_EQ(properties->m_SnapSizeInfoList.front().BoardWidth, 5);
    EXPECT_EQ(properties->m_SnapSizeInfoList.front().SnapSize, 30);
    // Each row is wider than the one before, so the first wide enough row is the tightest fit.
    for (std::size_t i = 1; i < properties->m_SnapSizeInfoList.size(); ++i) {
        EXPECT_GT(properties->m_SnapSizeInfoList[i].BoardWidth,
                  properties->m_SnapSizeInfoList[i - 1].BoardWidth);
    }
    EXPECT_GT(properties->m_IngameBorderSpriteAlpha, 0.0f);
}

TEST_F(QXGamePropertyDataTest, DebugSwitchesOfATemplateAreClearedAtBoot) {
    UseTemplate(R"(, "m_DebugDisableSound": true, "m_DebugDisableEffect": true, "m_DebugShowSoundLog": true,
                   "m_ShowFindMatchCustomColor": false, "m_ShowFindMatchReUpdate": true, "m_TestAccountID": "Mine")");
    QXGamePropertyData* properties = QXGamePropertyData::Create();
    ASSERT_NE(properties, nullptr);
    // Shows that the template's values arrived, so the changes below are the work of
    // InitDebugInfo.
    EXPECT_TRUE(properties->m_DebugDisableSound);
    EXPECT_EQ(properties->m_TestAccountID, "Mine");

    properties->InitDebugInfo();
    EXPECT_FALSE(properties->m_DebugDisableSound);
    EXPECT_FALSE(properties->m_DebugDisableEffect);
    EXPECT_FALSE(properties->m_DebugShowSoundLog);
    // Not everything goes to false: this switch is turned on, and the account id goes back to a
    // fixed text.
    EXPECT_TRUE(properties->m_ShowFindMatchCustomColor);
    EXPECT_FALSE(properties->m_ShowFindMatchReUpdate);
    EXPECT_EQ(properties->m_TestAccountID, "TestAccID3");
}

TEST_F(QXGamePropertyDataTest, FieldsLeftOutOfTheTemplateAreRefusedThere) {
    // This field can be set in code but not from a template. Naming it makes the whole load fail
    // instead of being skipped.
    UseTemplate(R"(, "m_DebugUIDeepLogMode": true)");
    EXPECT_EQ(QXGamePropertyData::Create(), nullptr);
}

TEST_F(QXGamePropertyDataTest, MissingTemplateGivesNone) {
    // Writes the template first so that the folders exist and just the file is missing.
    UseTemplate("");
    std::filesystem::remove(m_Scratch / "Resources/Prefab/Common/GamePropertyData.json");
    EXPECT_EQ(QXGamePropertyData::Create(), nullptr);
}

TEST_F(QXGamePropertyDataTest, DeepLogModeNeedsTheRegisteredInstance) {
    EXPECT_FALSE(QXGamePropertyData::GetDebugUIDeepLogMode());
    auto* properties = Module::SGT<QXGamePropertyData>::Create(QXGamePropertyData::InstanceName, false);
    // The static getter reads the registered instance: false without one, and the instance's own
    // value, false at first, with one.
    EXPECT_FALSE(QXGamePropertyData::GetDebugUIDeepLogMode());
    properties->m_DebugUIDeepLogMode = true;
    EXPECT_TRUE(QXGamePropertyData::GetDebugUIDeepLogMode());
    Module::SGT<QXGamePropertyData>::Destroy();
    EXPECT_FALSE(QXGamePropertyData::GetDebugUIDeepLogMode());
}

TEST_F(QXGamePropertyDataTest, CopyFromTakesKeptAndUnkeptValues) {
    QXGamePropertyData source;
    source.m_StageEditorErrorString = "bad cell";
    source.m_DebugUIDeepLogMode = true;
    source.m_SnapSizeInfoList = {{4, 33}};
    // The curve goes from 0 at time 0 to 1 at time 2, so it must give 0.5 at time 1 if its keys
    // were copied along.
    source.m_WaterMoveCurve1.Keys() = {{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}};
    QXGamePropertyData target;
    target.CopyFrom(source);
    EXPECT_EQ(target.m_StageEditorErrorString, "bad cell");
    EXPECT_TRUE(target.m_DebugUIDeepLogMode);
    ASSERT_EQ(target.m_SnapSizeInfoList.size(), 1u);
    EXPECT_EQ(target.m_SnapSizeInfoList[0].SnapSize, 33);
    EXPECT_FLOAT_EQ(target.m_WaterMoveCurve1.Evaluate(1.0f), 0.5f);
}

} // namespace
