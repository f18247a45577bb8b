/*
 * Checks that block properties, the version and skill properties can be created from the game's
 * own templates and hold positive values. It does without the data set fixture and the tag
 * manager, so it sets the assets folder itself, before the first of them is created.
 */
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "puzzle/stage/QXBlockPropertyData.h"
#include "puzzle/tables/skill/QXSkillPropertyData.h"
#include "tagdata/game/QXVersion.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DatasetTemplates, TileAndSkillPropertiesAndVersionComeFromTheGamesTemplates) {
    eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "assets");
    QXBlockPropertyData* property = QXBlockPropertyData::Create();
    ASSERT_NE(property, nullptr);
    EXPECT_GT(property->FindBlockLevel9TurnCount, 0);
    EXPECT_GT(property->FindBlockLevel9RemainTileCount, 0);
    QXVersion* version = QXVersion::GetVersion();
    ASSERT_NE(version, nullptr);
    EXPECT_GT(version->BuildVersion, 0);
    QXSkillPropertyData* skill = QXSkillPropertyData::Create();
    ASSERT_NE(skill, nullptr);
    EXPECT_GT(skill->m_SkillRotationStartRotationFactor, 0.0f);
    // The world is shared between tests, so it is emptied at the end, once the pointers above are
    // no longer needed.
    eng::World::Get().Reset();
}
