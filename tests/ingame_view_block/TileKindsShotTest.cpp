/*
 * Draws the tile looks of both dressings in one grid, takes a shot for each of the four turns and
 * compares single pixels with the design of each kind. The looks are created once and only given
 * new block info for each turn. Edge middles are checked against `KindTable::ShownEdge`, and one
 * water point and one road point against the mask painted from the same design. `Centre` and
 * `OnScreen` lead from a look's index and a picture point to a pixel, so the grid constants, the
 * tile size and the render size have to change together.
 */
#include "tests/ingame_view_block/TileViewTest.h"
#include "tests/ui_screens/ScreenRender.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "ingame_view/block/QXUIBlockObjectFactory.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "toolkit/widgets/Sprite.h"
#include "tools/stagegen/kinds/KindTable.h"
#include "tools/stagegen/kinds/PathMaskPainter.h"
#include "ui/helpers/QXUIUtils.h"

#include <array>
#include <cstdlib>

namespace {

using stagegen::KindDesign;
using stagegen::KindTable;
using stagegen::PathMaskPainter;

// Six columns 118 apart put the centres at x -295 to 295, and eight rows 150 apart at y 525 to
// -525. With tiles of 100 the outermost edges reach 345 and 575, inside the half sizes 360 and 640
// of the shot.
constexpr int kColumns = 6;
constexpr int kTileSize = 100;
constexpr float kColumnStep = 118.0f;
constexpr float kRowStep = 150.0f;

struct Rgb {
    int r, g, b;
};

Rgb At(const eng::Image& image, glm::vec2 p) {
    const int x = int(p.x);
    const int y = int(p.y);
    return {image.Channel(x, y, 0), image.Channel(x, y, 1), image.Channel(x, y, 2)};
}

// Each channel is judged on its own and the limit is included: with tolerance 14 the road's red of
// 236 passes from 222 to 250.
bool Near(const Rgb& c, const Rgb& want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

// Blue water, the still colour or lit by its waves.
bool Watery(const Rgb& c) {
    // The distance between blue and red keeps white and grey out: 240, 240, 240 is blue enough but
    // has a difference of 0.
    return c.b > 200 && c.b - c.r > 120 && c.g > 150;
}

const Rgb kRoad{236, 217, 168};

// The 48 looks, one dressing after the other, six to a row.
class TileKindsShotTest : public TileViewTest {
protected:
    // Index 7 is column 1, row 1: x = -295 + 118 = -177 and y = 525 - 150 = 375, measured from the
    // middle of the screen with y up.
    glm::vec2 Centre(int index) const {
        return {-2.5f * kColumnStep + float(index % kColumns) * kColumnStep,
                525.0f - float(index / kColumns) * kRowStep};
    }
    // A point of a picture (200 units, y down) on the screen (pixels, y down) once turned.
    static glm::vec2 OnScreen(glm::vec2 centre, glm::vec2 picture, int turns) {
        // Scales to pixels and measures from the tile's middle: the left edge point (16, 100)
        // becomes (8, 50) and then (-42, 0).
        glm::vec2 d = picture * (float(kTileSize) / 200.0f) - glm::vec2(kTileSize / 2.0f);
        for (int i = 0; i < turns; ++i) {
            // With y down this is a clockwise quarter turn: (-42, 0) on the left becomes (0, -42)
            // at the top.
            d = {-d.y, d.x};
        }
        return glm::vec2(360.0f + centre.x, 640.0f - centre.y) + d;
    }
    // A picture point for an edge's middle, a little inside the border: side in Left, Bottom, Right, Top
    // order.
    static glm::vec2 EdgeMiddle(int side) {
        const glm::vec2 points[] = {{16.0f, 100.0f}, {100.0f, 184.0f}, {184.0f, 100.0f}, {100.0f, 16.0f}};
        return points[side];
    }
};

TEST_F(TileKindsShotTest, FortyEightKindsInFourTurnsShowTheirRoadsAndWaterWhereTheMaskSays) {
    ScreenRender render(720, 1280, "ingame_view");
    ASSERT_TRUE(render.Ready());
    // A board-coloured backdrop, so that shadows and borders show as they do in a stage.
    eng::Object* backdrop = eng::Object::Create("Backdrop", m_Tiles);
    auto* plate = backdrop->AddComponent<tk::Sprite>();
    plate->SetAtlas("Atlas/UICommon");
    plate->SetSpriteName("White");
    plate->SetDimensions(720, 1280);
    // Behind the looks, whose own widgets have depths from 0 up.
    plate->SetDepth(-50);
    plate->SetColor({0.23f, 0.36f, 0.27f, 1.0f});
    const std::vector<KindDesign>& designs = KindTable::Designs();
    std::vector<QXUIBlockObject_T_Base*> looks;
    // All looks of the first dressing come before those of the second. The loops below count on
    // it: `i % designs.size()` finds the design, and `i >= designs.size()` means the second
    // dressing.
    for (const bool variantB : {false, true}) {
        for (const KindDesign& design : designs) {
            const QXUIBlockObjectType type = QXUIUtils::ToUIBlockObjectType(design.Kind);
            QXUIBlockObject* made = variantB ? QXUIBlockObjectFactory::CreateBlockObjectVariantB(type)
                                             : QXUIBlockObjectFactory::CreateBlockObject(type);
            auto* look = dynamic_cast<QXUIBlockObject_T_Base*>(made);
            ASSERT_NE(look, nullptr);
            look->SetParent(m_Tiles);
            look->Initialzie();
            look->SetSpriteSize(kTileSize);
            const glm::vec2 at = Centre(int(looks.size()));
            look->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
            looks.push_back(look);
        }
    }
    for (int turns = 0; turns < 4; ++turns) {
        SCOPED_TRACE("turn " + std::to_string(turns));
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const KindDesign& design = designs[i % designs.size()];
            // The cast needs the rotation values 0 to 3 to be the clockwise quarter turns in
            // order.
            looks[i]->SetBlockInfo(design.Kind, static_cast<QXBlockRotateType>(turns),
                                   QXCellRegionType::Board, false, false);
        }
        Frames(3);
        const eng::Image shot = render.Shoot("Kinds_CW_" + std::to_string(90 * turns));
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const KindDesign& design = designs[i % designs.size()];
            SCOPED_TRACE("kind " + std::to_string(int(design.Kind)) + (i >= designs.size() ? " B" : ""));
            const glm::vec2 centre = Centre(int(i));
            for (int side = 0; side < 4; ++side) {
                const bool road = KindTable::ShownEdge(design, side, turns) == QXBlockTileType::Road;
                // The picture side that ends up on this side after the turns.
                const int from = (side + turns) % 4;
                const Rgb c = At(shot, OnScreen(centre, EdgeMiddle(from), turns));
                // Checked both ways: an edge without a road must not show the road colour either.
                EXPECT_EQ(Near(c, kRoad, 14), road)
                    << "side " << side << " shows " << c.r << "," << c.g << "," << c.b;
            }
            const std::vector<int32_t> mask = PathMaskPainter::Paint(design);
            // The mask is read as rows of 50 points, one for every 4 of the picture's 200 units.
            auto type = [&](int u, int v) { return mask[std::size_t(u + 50 * v)]; };
            // One water and one road point are enough for each look; a kind that has no even patch
            // of one of them is not checked for it.
            bool checkedWater = false;
            bool checkedLand = false;
            for (int v = 1; v < 48 && !(checkedWater && checkedLand); ++v) {
                for (int u = 1; u < 48 && !(checkedWater && checkedLand); ++u) {
                    // Only a 2 by 2 patch of a single type is sampled, which keeps the pixel away
                    // from a shoreline, where colours blend. For u = v = 1 the shared corner is
                    // (8, 8), or 4 pixels in from the tile's top left.
                    const bool block = type(u, v) == type(u + 1, v) && type(u, v) == type(u, v + 1) &&
                                       type(u, v) == type(u + 1, v + 1);
                    if (!block) {
                        continue;
                    }
                    // The corner the four points share, in picture units.
                    const glm::vec2 corner{float(u + 1) * 4.0f, float(v + 1) * 4.0f};
                    const Rgb c = At(shot, OnScreen(centre, corner, turns));
                    if (type(u, v) == PathMaskPainter::Water && !checkedWater) {
                        EXPECT_TRUE(Watery(c)) << "water at " << u << "," << v;
                        checkedWater = true;
                    } else if (type(u, v) == PathMaskPainter::Road && !checkedLand) {
                        EXPECT_FALSE(Watery(c)) << "road at " << u << "," << v;
                        checkedLand = true;
                    }
                }
            }
        }
    }
    eng::World::Get().Reset();
    eng::Resources::Reset();
}

} // namespace
