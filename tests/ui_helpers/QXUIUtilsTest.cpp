#include "ui/helpers/QXUIUtils.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(QXUIUtilsTest, SpriteNameTablesAndTheirEnds) {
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
    EXPECT_EQ(QXUIUtils::RotateDirCW(D::Left), D::Top);
}

} // namespace
