/*
 * Checks the tile property template, the version template and the find-block level lookup.
 * Templates are created from the assets folder into the world, so this fixture also resets the
 * world. The level test fills a property object by hand and needs no template.
 */
#include "TagManagerFixture.h"

#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "puzzle/stage/QXBlockPropertyData.h"
#include "tagdata/game/QXVersion.h"

namespace {

class TilePropertyTest : public TagManagerFixture {
protected:
    void TearDown() override {
        // The world goes first, while the manager and the test's folder still exist.
        eng::World::Get().Reset();
        TagManagerFixture::TearDown();
    }
};

} // namespace

TEST_F(TilePropertyTest, StateClipNamesAreTheStateNames) {
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {1, "PossibleSwap"}, {8, "Hit01"}, {15, "Hide"}, {16, ""}, {-1, ""}};
    // Only states 1 to 15 have a name; values on either side give an empty one.
    for (const auto& [state, name] : cases) {
        EXPECT_EQ(QXBlockPropertyData::GetStateClipName(static_cast<QXUIBLockAnimationState>(state)), name)
            << state;
    }
}

TEST_F(TilePropertyTest, TemplatesGiveTheirConfiguredValues) {
    QXBlockPropertyData* property = QXBlockPropertyData::Create();
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->FindBlockLevel9TurnCount, 30);
    EXPECT_EQ(property->FindBlockLevel9RemainTileCount, 12);
    EXPECT_FALSE(property->GetUIBlockObjectCache());

    QXVersion* version = QXVersion::GetVersion();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->BuildVersion, 1004);
    EXPECT_EQ(QXVersion::GetVersion(), version);

    // The world must be reset too, as GetVersion hands out the same object on repeated calls. The
    // new assets folder is empty, so both lookups find no template.
    eng::World::Get().Reset();
    eng::Resources::Reset();
    eng::Paths::SetAssetsDir(m_Generated);
    EXPECT_EQ(QXBlockPropertyData::Create(), nullptr);
    EXPECT_EQ(QXVersion::GetVersion(), nullptr);
}

TEST_F(TilePropertyTest, FindBlockLevelIsNineAtBothThresholdsElseThePositionInTheRow) {
    QXBlockPropertyData property;
    property.FindBlockLevel9RemainTileCount = 10;
    property.FindBlockLevel9TurnCount = 20;
    // Each row is a remaining count with its turn counts, matched exactly. (4, 5) is second in row
    // 4, so level 2. (10, 20) meets both thresholds and gives 9, although row 10 lists 20. (9, 20)
    // meets only one and has no row, so -1.
    property.m_FindBlockLevelInfoList = {{4, {3, 5, 20}}, {10, {7, 20}}};
    const std::tuple<int, int, int> cases[] = {{10, 20, 9}, {11, 25, 9}, {4, 5, 2},  {4, 20, 3},
                                               {10, 7, 1},  {4, 4, -1},  {5, 3, -1}, {9, 20, -1}};
    for (const auto& [remaining, turns, level] : cases) {
        EXPECT_EQ(property.GetFindBlockInfoLevel(remaining, turns), level) << remaining << " " << turns;
    }
}
