/*
 * Pins down the static lookups in QXUIUtils: sprite names, direction turns, random walkers, fade
 * types, block looks, corner decorations and cell colours. Most tests are tables of input and
 * expected result that include the values just past each end, because callers rely on an empty
 * name or a default there. Only the colour test sets up shared state, and it tears that down
 * itself.
 */
#include "ui/helpers/QXUIUtils.h"

#include "app/single/SGT.h"
#include "engine/core/World.h"
#include "meta/property/QXGamePropertyData.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

TEST(QXUIUtilsTest, SpriteNameTablesAndTheirEnds) {
    // Walker indices 0 to 3 are walkers and 5 to 8 swimmers; 4 is a gap between them and gives an
    // empty name, as do 9 and -1. Kinds that aren't real blocks, such as None and MaxCount, give
    // an empty name too.
    const struct {
        std::string_view got, want;
    } cases[] = {
        {QXUIUtils::GetWalkerSpriteName(0), "Human_Move_NB_0"},
        {QXUIUtils::GetWalkerSpriteName(3), "Human_Move_BG_0"},
        {QXUIUtils::GetWalkerSpriteName(4), ""},
        {QXUIUtils::GetWalkerSpriteName(5), "Human_Swim_NB_0"},
        {QXUIUtils::GetWalkerSpriteName(8), "Human_Swim_BG_0"},
        {QXUIUtils::GetWalkerSpriteName(9), ""},
        {QXUIUtils::GetWalkerSpriteName(-1), ""},
        {QXUIUtils::GetBalloonSpriteName(0), "Cocktail"},
        {QXUIUtils::GetBalloonSpriteName(9), "Watermelon"},
        {QXUIUtils::GetBalloonSpriteName(10), ""},
        {QXUIUtils::GetBlockSpriteName(QXBlockKindType::T_001), "Block_001"},
        {QXUIUtils::GetBlockSpriteName(QXBlockKindType::T_024), "Block_024"},
        {QXUIUtils::GetBlockSpriteName(QXBlockKindType::None), ""},
        {QXUIUtils::GetBlockSpriteName(QXBlockKindType::Unusable), ""},
        {QXUIUtils::GetBlockSpriteName(QXBlockKindType::MaxCount), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(QXUIUtilsTest, ClockwiseTurnsGoTopRightBottomLeft) {
    using D = QXBlockDirType;
    // Turns wrap in both directions. Seven from Bottom equal three, 7 mod 4, and pass Left and Top
    // to reach Right; minus one from Top goes back to Left, which a plain remainder of a negative
    // number would miss.
    const struct {
        D from;
        int turns;
        D to;
    } cases[] = {
        {D::Top, 1, D::Right},  {D::Right, 1, D::Bottom}, {D::Bottom, 1, D::Left},
        {D::Left, 1, D::Top},   {D::Top, 4, D::Top},      {D::Top, 0, D::Top},
        {D::Left, 2, D::Right}, {D::Bottom, 7, D::Right}, {D::Top, -1, D::Left},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXUIUtils::RotateDirCW(c.from, c.turns), c.to)
            << static_cast<int>(c.from) << " by " << c.turns;
    }
    // Without a count, the turn is a single step.
    EXPECT_EQ(QXUIUtils::RotateDirCW(D::Left), D::Top);
}

TEST(QXUIUtilsTest, RandomWalkersWalkRoadsAndSwimWater) {
    // Turns a name back into its table index. An empty name matches the gap at 4, which lies
    // outside both ranges asserted below, so it fails there just as an unknown name does with -1.
    const auto index = [](std::string_view name) {
        for (int i = 0; i < 9; ++i) {
            if (QXUIUtils::GetWalkerSpriteName(i) == name) {
                return i;
            }
        }
        return -1;
    };
    bool seen[9] = {};
    // Each kind has four sprites. If the draws are even, missing a given one in 400 tries has a
    // chance of 0.75 to the power 400, so the check that all were seen doesn't fail by luck.
    for (int draw = 0; draw < 400; ++draw) {
        const int road = index(QXUIUtils::GetRandomWalkerSpriteName(QXTilePathPropType::Road));
        const int water = index(QXUIUtils::GetRandomWalkerSpriteName(QXTilePathPropType::Water));
        ASSERT_GE(road, 0);
        ASSERT_LE(road, 3);
        ASSERT_GE(water, 5);
        ASSERT_LE(water, 8);
        // The asserts above must come first: they stop the test before an index of -1 could be
        // used here.
        seen[road] = seen[water] = true;
    }
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) {
        EXPECT_TRUE(seen[i]) << "walker " << i << " is never drawn";
    }
    EXPECT_EQ(QXUIUtils::GetRandomWalkerSpriteName(QXTilePathPropType::None), "Human_Move_NB_0");
}

TEST(QXUIUtilsTest, OnlyTheLevelSelectionHasAFadeOfItsOwn) {
    EXPECT_EQ(QXUIUtils::GetFadeType(QXFieldContentsType::LevelSelect), QXUIFadeType::LevelSelect);
    EXPECT_EQ(QXUIUtils::GetFadeType(QXFieldContentsType::Home), QXUIFadeType::Home);
    EXPECT_EQ(QXUIUtils::GetFadeType(QXFieldContentsType::MaxCount), QXUIFadeType::Home);
}


TEST(QXUIUtilsTest, TileKindsMapToTheirLooksOneBelow) {
    // Kind 2 is the first real tile and 25 the last, so the look's number is the kind less one.
    // Both 0 and 1 give None, while values outside the range on either side, 26 and -3, give
    // BlockStart.
    const std::pair<int, QXUIBlockObjectType> cases[] = {
        {0, QXUIBlockObjectType::None},        {1, QXUIBlockObjectType::None},
        {2, QXUIBlockObjectType::T_001},       {25, QXUIBlockObjectType::T_024},
        {26, QXUIBlockObjectType::BlockStart}, {-3, QXUIBlockObjectType::BlockStart},
    };
    for (const auto& [kind, look] : cases) {
        EXPECT_EQ(QXUIUtils::ToUIBlockObjectType(static_cast<QXBlockKindType>(kind)), look) << kind;
    }
}

TEST(QXUIUtilsTest, CornerMasksNameTheirDecorations) {
    // Each bit is a corner: 1 is LT and 8 is RB, so 14 is every corner but LT and 7 every corner
    // but RB. No corners, all four, and a negative mask have no sprite name.
    const std::pair<int, std::string_view> cases[] = {
        {0, ""},  {1, "CellDeco_LT"}, {7, "CellDeco_RTLTLB"}, {8, "CellDeco_RB"}, {14, "CellDeco_RTRBLB"},
        {15, ""}, {-1, ""},
    };
    for (const auto& [mask, name] : cases) {
        EXPECT_EQ(QXUIUtils::GetCellDecoSpriteName(static_cast<QXUIObjectNotExistType>(mask)), name) << mask;
    }
}

TEST(QXUIUtilsTest, MatchSearchColoursComeFromThePropertiesElseFromTheIndex) {
    auto* properties = Module::SGT<QXGamePropertyData>::Create("GamePropertyData", false);
    // The list holds one colour, so index 0 is read from it, while 5 and 6 lie past its end and
    // are derived from the index.
    properties->m_CellBGColorForFindMatchBlockList = {{0.1f, 0.2f, 0.3f, 0.4f}};
    EXPECT_EQ(QXUIUtils::GetFindMatchCellColor(0), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    const glm::vec4 drawn = QXUIUtils::GetFindMatchCellColor(5);
    EXPECT_EQ(drawn, QXUIUtils::GetFindMatchCellColor(5)) << "the same index gives the same colour";
    EXPECT_NE(drawn, QXUIUtils::GetFindMatchCellColor(6));
    EXPECT_EQ(drawn.a, 1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(drawn[i], 0.0f);
        EXPECT_LE(drawn[i], 1.0f);
    }
    // The properties are a global singleton, so they must go before other tests run. The checks
    // above are all EXPECTs, which don't return early, so this cleanup is reached even when one
    // fails.
    Module::SGT<QXGamePropertyData>::Destroy();
    eng::World::Get().Reset();
}

} // namespace
