/*
 * Tests what a tile looks like, from a single look made by the factory, through the manager that
 * keeps one look per type, up to a placed tile view and a tutorial overlay built from a template.
 * The helpers reach widgets by child paths such as "Scale/Rotate/Block", so the tests depend on
 * the names and nesting inside a look. Animations are checked by stepping time with `Frames` and
 * reading angle, scale, alpha or depth on the way and at the end.
 */
#include "tests/ingame_view_block/TileViewTest.h"

#include "ingame_view/block/QXUIBlockObjectFactory.h"
#include "ingame_view/block/QXUIBlockObjectManager.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "ingame_view/block/warning/QXIngameBlockWarningObject.h"
#include "puzzle/stage/QXBlockPropertyData.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/tween/TweenRotation.h"
#include "toolkit/tween/TweenScale.h"
#include "ui/helpers/QXUIUtils.h"
#include "ui/widgets/UISprite.h"

#include <cmath>

namespace {

using Kind = QXBlockKindType;
using Rotate = QXBlockRotateType;

class TileLookTest : public TileViewTest {
protected:
    // Gives null when the factory makes nothing or something that is not a
    // `QXUIBlockObject_T_Base`. Parent and hint flag are set before `Initialzie`, so both are
    // known while the look sets itself up.
    QXUIBlockObject_T_Base* Make(Kind kind, bool variantB = false, bool hint = false) {
        const QXUIBlockObjectType type = QXUIUtils::ToUIBlockObjectType(kind);
        QXUIBlockObject* made = variantB ? QXUIBlockObjectFactory::CreateBlockObjectVariantB(type)
                                         : QXUIBlockObjectFactory::CreateBlockObject(type);
        auto* look = dynamic_cast<QXUIBlockObject_T_Base*>(made);
        if (look != nullptr) {
            look->SetParent(m_Tiles);
            look->SetIsHintObject(hint);
            look->Initialzie();
        }
        return look;
    }
    static eng::Object* Part(QXUIBlockObject* look, std::string_view path) {
        eng::Transform* found = look->GetTransform().Find(path);
        return found != nullptr ? &found->GetObject() : nullptr;
    }
    // Only for looks that have this path: the part is used without a null check.
    static UISprite* Picture(QXUIBlockObject* look) {
        return Part(look, "Scale/Rotate/Block")->GetComponent<UISprite>();
    }
    // The picture's z angle as the toolkit reads it, in [0, 360).
    static float PictureAngle(QXUIBlockObject* look) {
        // Adding 360 first brings negative angles into range, since `fmod` keeps the sign: -90
        // becomes 270.
        const float z =
            std::fmod(Part(look, "Scale/Rotate")->GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
        // An angle a hair below a full turn counts as 0; otherwise rounding would put an upright
        // picture almost 360 away from the expected value.
        return z >= 359.999f ? 0.0f : z;
    }
    // Turn and swell share the "Scale/Rotate" node, while the tile's size sits on "Scale" above
    // it, so the two scales do not disturb each other.
    static float Swell(QXUIBlockObject* look) {
        return Part(look, "Scale/Rotate")->GetTransform().LocalScale().x;
    }
};

TEST_F(TileLookTest, EveryKindHasALookInBothDressingsShowingItsPicture) {
    // Counts through the enum's numbers, so the kinds from `T_001` to `T_024` must stay
    // consecutive.
    for (int value = int(Kind::T_001); value <= int(Kind::T_024); ++value) {
        const auto kind = static_cast<Kind>(value);
        for (const bool variantB : {false, true}) {
            SCOPED_TRACE(std::to_string(value) + (variantB ? " B" : ""));
            QXUIBlockObject_T_Base* look = Make(kind, variantB);
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->BlockObjectType(), QXUIUtils::ToUIBlockObjectType(kind));
            look->SetBlockInfo(kind, Rotate::CW_0, QXCellRegionType::Board, false, false);
            EXPECT_EQ(Picture(look)->SpriteName(), QXUIUtils::GetBlockSpriteName(kind));
            EXPECT_EQ(Picture(look)->AtlasPath(), variantB ? "Atlas/IngameBlock_B" : "Atlas/IngameBlock");
            ASSERT_NE(Picture(look)->GetSpriteData(), nullptr) << "the atlas has the picture";
            ASSERT_NE(look->GetWarningObject(), nullptr);
            eng::Destroy(&look->GetObject());
        }
    }
    // The two markers that stand for no tile must give null rather than a default look.
    EXPECT_EQ(QXUIBlockObjectFactory::CreateBlockObject(QXUIBlockObjectType::None), nullptr);
    EXPECT_EQ(QXUIBlockObjectFactory::CreateBlockObject(QXUIBlockObjectType::BlockEnd), nullptr);
}

TEST_F(TileLookTest, APinnedTileKeepsItsPinAfterTheColourResetUntilThePinFades) {
    QXUIBlockObject_T_Base* look = Make(Kind::T_003);
    look->SetBlockInfo(Kind::T_003, Rotate::CW_0, QXCellRegionType::Board, true, false);
    eng::Object* pin = Part(look, "Scale/Pin");
    EXPECT_TRUE(pin->ActiveSelf());
    EXPECT_EQ(Picture(look)->Color(), m_Properties->m_BlockSpriteColorByPin);

    // The reset takes back only the tint that the pin put on the picture; the pin itself stays.
    look->ResetBlockSpriteColor();
    EXPECT_EQ(Picture(look)->Color(), glm::vec4(1.0f));
    EXPECT_TRUE(pin->ActiveSelf());

    tk::Widget* border = Part(look, "Scale/Rotate/Border")->GetComponent<tk::Widget>();
    EXPECT_FLOAT_EQ(border->Alpha(), m_Properties->m_IngameBorderSpriteAlpha);
    look->HidePinAndBorderAlphaDirect();
    // The duration in seconds times 60 gives the frames of the fade, and two more make sure that
    // it has ended.
    Frames(int(m_Properties->m_PinHideAlphaDuration * 60.0f) + 2);
    EXPECT_FLOAT_EQ(pin->GetComponent<tk::Widget>()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(border->Alpha(), 0.0f);

    // Hiding the pin also restores its alpha to 1. Without that, the next pinned tile to use this
    // look would have a pin that is switched on but invisible.
    look->ResetInfo();
    EXPECT_FALSE(pin->ActiveSelf());
    EXPECT_FLOAT_EQ(pin->GetComponent<tk::Widget>()->Alpha(), 1.0f);
}

TEST_F(TileLookTest, TheSpriteSizeScalesThePictureAndTheWaterFollowsIt) {
    QXUIBlockObject_T_Base* look = Make(Kind::T_020);
    look->SetSpriteSize(100);
    EXPECT_EQ(Part(look, "Scale")->GetTransform().LocalScale(), glm::vec3(1.0f));
    // A size of 100 is scale 1, so 135 gives 1.35. The water keeps its own local scale of 100 and
    // grows only because it hangs below the "Scale" node.
    look->SetSpriteSize(135);
    EXPECT_FLOAT_EQ(Part(look, "Scale")->GetTransform().LocalScale().x, 1.35f);
    EXPECT_EQ(Part(look, "Scale/Rotate/Water")->GetTransform().LocalScale(), glm::vec3(100.0f, 100.0f, 1.0f));
}

struct TurnCase {
    Rotate m_From;
    Rotate m_To;
};

class Turns : public TileLookTest, public ::testing::WithParamInterface<TurnCase> {};

float AngleOf(Rotate rotation) {
    // Angles count counter-clockwise, so a clockwise turn is subtracted: `CW_90` is 270 and
    // `CW_270` is 90. The `fmod` turns the 360 of `CW_0` into 0.
    return std::fmod(360.0f - 90.0f * float(rotation), 360.0f);
}

TEST_P(Turns, APictureTurnsTheQuarterTurnWithASwellThatEndsAtOne) {
    const TurnCase& c = GetParam();
    QXUIBlockObject_T_Base* look = Make(Kind::T_003);
    look->SetBlockInfo(Kind::T_003, c.m_From, QXCellRegionType::Board, false, false);
    const float duration = m_Properties->m_BlockRotateTweenDuration;
    // Passed as a plain negative angle, for example -270 for `CW_270`, and not wrapped into [0,
    // 360).
    const float to = -90.0f * float(c.m_To);
    look->PlayRotateTween(duration, to);

    // A single frame of half the duration lands on the middle of the turn, where the swell is at
    // its peak of 1.2.
    Frames(1, duration / 2.0);
    // One step up, modulo 4, is clockwise and lowers the angle; one step down gives 3 and raises
    // it. From `CW_270` to `CW_0` the sum (0 - 3 + 4) % 4 is 1, so the picture goes from 90
    // through 45 to 0 instead of three quarters back.
    const float forward = (int(c.m_To) - int(c.m_From) + 4) % 4 == 1 ? -45.0f : 45.0f;
    EXPECT_NEAR(PictureAngle(look), std::fmod(AngleOf(c.m_From) + forward + 360.0f, 360.0f), 0.01f);
    EXPECT_NEAR(Swell(look), 1.2f, 0.01f);

    // Two more half steps bring the time to one and a half durations, safely past the end.
    Frames(2, duration / 2.0);
    EXPECT_NEAR(PictureAngle(look), AngleOf(c.m_To), 0.01f);
    EXPECT_FLOAT_EQ(Swell(look), 1.0f);
    // The border keeps upright against the picture's turn.
    const float border =
        Part(look, "Scale/Rotate/Border")->GetTransform().Rotation() == glm::quat(1, 0, 0, 0)
            ? 0.0f
            : glm::degrees(glm::angle(Part(look, "Scale/Rotate/Border")->GetTransform().Rotation()));
    EXPECT_NEAR(border, 0.0f, 0.01f);
}

// All four clockwise and all four counter-clockwise quarter turns, including the two that cross
// between 270 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Turns,
    ::testing::Values(TurnCase{Rotate::CW_0, Rotate::CW_90}, TurnCase{Rotate::CW_90, Rotate::CW_180},
                      TurnCase{Rotate::CW_180, Rotate::CW_270}, TurnCase{Rotate::CW_270, Rotate::CW_0},
                      TurnCase{Rotate::CW_90, Rotate::CW_0}, TurnCase{Rotate::CW_180, Rotate::CW_90},
                      TurnCase{Rotate::CW_270, Rotate::CW_180}, TurnCase{Rotate::CW_0, Rotate::CW_270}),
    [](const ::testing::TestParamInfo<TurnCase>& info) {
        return "From" + std::to_string(int(info.param.m_From)) + "To" + std::to_string(int(info.param.m_To));
    });

TEST_F(TileLookTest, ANegativeTargetNeverReadsAsEqualSoTheTurnAlwaysPlays) {
    QXUIBlockObject_T_Base* look = Make(Kind::T_003);
    const float duration = m_Properties->m_BlockRotateTweenDuration;
    look->SetBlockInfo(Kind::T_003, Rotate::CW_0, QXCellRegionType::Board, false, false);
    // Target and current angle are both 0 here, so the call does nothing.
    look->PlayRotateTween(duration, 0.0f);
    Frames(1, duration / 2.0);
    EXPECT_FLOAT_EQ(Swell(look), 1.0f) << "standing at 0 already: nothing plays";

    look->SetBlockInfo(Kind::T_003, Rotate::CW_90, QXCellRegionType::Board, false, false);
    // The picture already stands at this angle, but it reads as 270 and the target is -90. The two
    // numbers differ, so the tween starts: the swell plays while the angle stays where it is.
    look->PlayRotateTween(duration, -90.0f);
    Frames(1, duration / 2.0);
    EXPECT_NEAR(Swell(look), 1.2f, 0.01f) << "the pulse plays";
    EXPECT_NEAR(PictureAngle(look), 270.0f, 0.01f) << "without turning";
    Frames(2, duration / 2.0);
    EXPECT_FLOAT_EQ(Swell(look), 1.0f);
}

TEST_F(TileLookTest, CornerPiecesTurnWithThePictureAndWarningsDoNot) {
    QXUIBlockObject_T_Base* look = Make(Kind::T_011);
    look->SetBlockInfo(Kind::T_011, Rotate::CW_90, QXCellRegionType::Board, false, false);
    look->SetActiveCornerWidget(0, true);
    look->SetActiveWarningWidget(int(QXBlockDirType::Left), true);
    // Index 4 lies past the four corners; the call only has to return.
    look->SetActiveCornerWidget(4, true);
    Frames();
    // Compared with 0 directly, because the look was left at its parent's origin.
    const glm::vec3 corner = Part(look, "Scale/Rotate/Corner0")->GetTransform().Position();
    EXPECT_GT(corner.x, 0.0f)
        << "the picture's top-left corner shows top-right after a clockwise quarter turn";
    EXPECT_GT(corner.y, 0.0f);
    EXPECT_TRUE(look->GetWarningObject()->IsWarningShown(int(QXBlockDirType::Left)));
    // Measured from the look's middle: the left warning stays on the left although the picture has
    // made a quarter turn.
    const glm::vec3 warning =
        look->GetWarningObject()->GetTransform().Find("Left")->Position() - look->GetTransform().Position();
    EXPECT_LT(warning.x, -30.0f);
    EXPECT_NEAR(warning.y, 0.0f, 0.5f);

    // Nothing is checked on this second look; both calls merely have to get through for this kind.
    QXUIBlockObject_T_Base* plain = Make(Kind::T_001);
    plain->SetActiveCornerWidget(0, true);
    plain->DeActiveCornerWidgetAll();
}

TEST_F(TileLookTest, AWarningPulsesOnceWhenItComesOnAndStaysSteady) {
    QXUIBlockObject_T_Base* look = Make(Kind::T_002);
    QXIngameBlockWarningObject* warnings = look->GetWarningObject();
    auto* tween = warnings->GetTransform().Find("Top")->GetObject().GetComponent<tk::Tweener>();
    warnings->SetActiveWarningWidget(int(QXBlockDirType::Top), true);
    Frames(5);
    // Progress is noted after five frames so that a restart can be told from an ease that simply
    // runs on.
    const float played = tween->Factor();
    EXPECT_GT(played, 0.0f);
    warnings->SetActiveWarningWidget(int(QXBlockDirType::Top), true);
    Frames();
    EXPECT_GT(tween->Factor(), played) << "showing it again does not start the pulse over";
    Frames(60);
    EXPECT_FALSE(tween->Enabled()) << "it pulsed once";

    // Switching off and on again is what rearms the pulse: the tween is enabled once more and back
    // at 0.
    warnings->SetActiveWarningWidget(int(QXBlockDirType::Top), false);
    warnings->SetActiveWarningWidget(int(QXBlockDirType::Top), true);
    EXPECT_TRUE(tween->Enabled());
    EXPECT_FLOAT_EQ(tween->Factor(), 0.0f);

    warnings->SetActiveCenterWarningWidget(true);
    // There is no direction 9, so this must be ignored. The single call after it has to clear the
    // centre warning as well as those at the sides.
    warnings->SetActiveWarningWidget(9, true);
    warnings->DeactiveWarningAll();
    EXPECT_FALSE(warnings->IsCenterWarningShown());
    EXPECT_FALSE(warnings->IsWarningShown(int(QXBlockDirType::Top)));
}

TEST_F(TileLookTest, DepthOffsetsReplaceOneAnotherAndNeverStack) {
    QXUIBlockObject_T_Base* look = Make(Kind::T_004);
    tk::Widget* picture = Picture(look);
    const int base = picture->Depth();
    // A base depth of 0 to 99 leaves room for layers of 100: a raised look lies in 100 to 199 and
    // a lowered one in -100 to -1, so neither mixes with a look at rest.
    EXPECT_GE(base, 0);
    EXPECT_LT(base, 100);
    look->ModSpriteDepth(100);
    look->ModSpriteDepth(100);
    EXPECT_EQ(picture->Depth(), base + 100);
    // The offset counts from the base and not from the current depth: after +100 this gives base -
    // 100, not base.
    look->ModSpriteDepth(-100);
    EXPECT_EQ(picture->Depth(), base - 100);
    look->ResetSpriteDepth();
    EXPECT_EQ(picture->Depth(), base);
    // An offset of 0 followed by a reset must not shift the base that was remembered.
    look->ModSpriteDepth(0);
    look->ResetSpriteDepth();
    EXPECT_EQ(picture->Depth(), base);
}

TEST_F(TileLookTest, EveryWidgetOfALookKeepsItsDepthWithinAHundred) {
    for (int type = 1; type <= 24; ++type) {
        for (const bool variantB : {false, true}) {
            // The kind's number is the loop's type plus one, so type 1 makes kind value 2. The
            // looks are made as hint looks, so that the marks they carry are measured too.
            QXUIBlockObject_T_Base* look = Make(static_cast<Kind>(type + 1), variantB, true);
            std::vector<tk::Widget*> widgets;
            look->GetObject().GetComponentsInChildren(widgets, true);
            for (const tk::Widget* widget : widgets) {
                EXPECT_GE(widget->Depth(), 0) << type << " " << widget->GetObject().Name();
                EXPECT_LT(widget->Depth(), 100) << type << " " << widget->GetObject().Name();
            }
            // Destroyed in each round, or 48 looks would gather under the same parent.
            eng::Destroy(&look->GetObject());
        }
    }
}

// The choice is random, so only a wide range is checked. With even odds 40 tries give 20 on
// average with a standard deviation of about 3.2; a failure needs 12 or more away from that.
TEST_F(TileLookTest, TheOtherDressingIsTakenAboutHalfTheTimeAndNeverInATutorialStart) {
    int others = 0;
    for (int i = 0; i < 40; ++i) {
        QXUIBlockObjectManager manager;
        manager.Initialize(m_Tiles);
        manager.ShowBlockObject(QXUIBlockObjectType::T_005, false, true);
        // The second call must reuse the look of the first. A new choice here could leave two
        // looks for one type.
        manager.ShowBlockObject(QXUIBlockObjectType::T_005, false, true);
        ASSERT_EQ(manager.Count(), 1u) << "a look already made is shown again";
        others += Picture(manager.GetBlockObject(QXUIBlockObjectType::T_005))->AtlasPath().ends_with("_B");
        manager.DestroyBlockObjectAll();
    }
    EXPECT_GT(others, 8);
    EXPECT_LT(others, 32);

    QXUIBlockObjectManager tutorial;
    tutorial.Initialize(m_Tiles);
    for (int type = 1; type <= 24; ++type) {
        // With the last argument false the other dressing must never come up, which is why every
        // type is tried.
        tutorial.ShowBlockObject(static_cast<QXUIBlockObjectType>(type), false, false);
        EXPECT_FALSE(Picture(tutorial.GetBlockObject(static_cast<QXUIBlockObjectType>(type)))
                         ->AtlasPath()
                         .ends_with("_B"));
    }
}

TEST_F(TileLookTest, LooksAreDestroyedUnlessTheTilePropertyKeepsThem) {
    QXUIBlockObjectManager manager;
    manager.Initialize(m_Tiles);
    manager.ShowBlockObject(QXUIBlockObjectType::T_002, false, false);
    manager.ShowBlockObject(QXUIBlockObjectType::T_007, true, false);
    ASSERT_EQ(manager.Count(), 2u);
    // Hides the looks in the given range except the named type, so `T_007` goes off and `T_002`
    // stays on.
    manager.HideBlockObjectExcludeTypeInRange(QXUIBlockObjectType::T_002, QXUIBlockObjectType::BlockStart,
                                              QXUIBlockObjectType::BlockEnd);
    EXPECT_TRUE(manager.IsActiveBlockObject(QXUIBlockObjectType::T_002));
    EXPECT_FALSE(manager.IsActiveBlockObject(QXUIBlockObjectType::T_007));

    QXBlockPropertyData* property = eng::Object::Create("BlockProperty")->AddComponent<QXBlockPropertyData>();
    property->SetUIBlockObjectCache(true);
    // Published for the whole program, so it has to be cleared at the end of the test, or later
    // tests would run with this property as well.
    Module::SGT<QXBlockPropertyData>::Set(property);
    // While the property keeps looks, this call only switches them off: the count stays 2 but
    // `T_002` is no longer active.
    manager.DestroyBlockObjectAll();
    EXPECT_EQ(manager.Count(), 2u);
    EXPECT_FALSE(manager.IsActiveBlockObject(QXUIBlockObjectType::T_002));

    // The property is read at the time of the call, so the same manager now really lets its looks
    // go.
    property->SetUIBlockObjectCache(false);
    manager.DestroyBlockObjectAll();
    EXPECT_EQ(manager.Count(), 0u);
    Module::SGT<QXBlockPropertyData>::Clear();
}

TEST_F(TileLookTest, AHintLookCarriesTheHintMarkAndTheNewMarkShowsOnlyWhenAsked) {
    QXUIBlockObjectManager manager;
    manager.Initialize(m_Tiles);
    manager.ShowBlockObject(QXUIBlockObjectType::T_009, true, false);
    auto* hint = manager.GetBlockObject<QXUIBlockObject_T_Base>(QXUIBlockObjectType::T_009);
    EXPECT_NE(Part(hint, "Scale/Rotate/Block/UIBlockHintObject(Clone)"), nullptr);
    // The mark is there from the start and merely inactive; the last argument of `SetBlockInfo`
    // switches it on and off.
    eng::Object* mark = Part(hint, "Scale/Rotate/Block/UIBlockNewObject(Clone)");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->ActiveSelf());
    hint->SetBlockInfo(Kind::T_009, Rotate::CW_0, QXCellRegionType::Board, false, true);
    EXPECT_TRUE(mark->ActiveSelf());
    hint->SetBlockInfo(Kind::T_009, Rotate::CW_0, QXCellRegionType::Board, false, false);
    EXPECT_FALSE(mark->ActiveSelf());

    QXUIBlockObjectManager plain;
    plain.Initialize(m_Tiles);
    plain.ShowBlockObject(QXUIBlockObjectType::T_009, false, false);
    EXPECT_EQ(
        Part(plain.GetBlockObject(QXUIBlockObjectType::T_009), "Scale/Rotate/Block/UIBlockHintObject(Clone)"),
        nullptr);
}

TEST_F(TileLookTest, ATurningTileAndACarriedOneAreRaisedOnceAndComeBackDown) {
    QXUIBlock* view = PlaceOnBoard(0, 0, 0);
    view->ShowBlockObjectType(QXUIBlockObjectType::T_006);
    tk::Widget* picture = Picture(view->GetBlockObject(QXUIBlockObjectType::T_006));
    const int base = picture->Depth();
    // Raises the picture by 100 for half a second. The drag that follows asks for a raise of its
    // own, and the two together must still give 100.
    view->PlayRotationModeSpriteDepth(0.5f);
    EXPECT_EQ(picture->Depth(), base + 100);
    const glm::vec2 start = view->GetLocalPosition();
    Press(start.x, start.y);
    MoveTo(start.x + 40.0f, start.y);
    EXPECT_EQ(picture->Depth(), base + 100) << "the drag's raise does not stack on the turn's";
    Release(start.x + 40.0f, start.y);
    // One release brings the picture down to its base, although two raises were asked for.
    EXPECT_EQ(picture->Depth(), base);

    // The drag above has left its own entries, and the check below compares the whole list.
    m_Process.m_Refreshes.clear();
    view->PlayRotationModeSpriteDepth(0.25f);
    // 20 frames at 60 a second are about 0.33 seconds, longer than the 0.25 of the raise.
    Frames(20);
    EXPECT_EQ(picture->Depth(), base);
    EXPECT_EQ(m_Process.m_Refreshes, std::vector<int>{-1}) << "the widgets are redrawn once the turn is over";
}

} // namespace

#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame_view/block/QXUITutorialBlockObjectReseter.h"

namespace {

// A tutorial overlay's tile: a look drawn large in the overlay that fades with its guide.
constexpr const char* kOverlayTile = R"({
  "name": "Overlay",
  "children": [
    {"name": "Guide", "components": [{"type": "tk::Sprite", "atlas": "Atlas/IngameBlock", "spriteName": "Block_Hint"}]},
    {"name": "Tile", "components": [{"type": "QXUITutorialBlockObjectReseter",
       "m_AlphaSprite": {"ref": "../Guide"}, "m_BlockObject": {"ref": "Look"}}],
     "children": [
       {"name": "Look", "components": [{"type": "QXUIBlockObject_T_020",
          "m_ScaleTransform": {"ref": "Scale"}, "m_BlockSprite": {"ref": "Scale/Block"}}],
        "children": [{"name": "Scale", "scale": [1.6, 1.6, 1], "children": [
          {"name": "Block", "components": [{"type": "UISprite", "atlas": "Atlas/IngameBlock", "spriteName": "Block_020"}]}]}]}]}
  ]
})";

TEST_F(TileLookTest, AnOverlayTileKeepsItsOwnSizeAndFadesWithItsGuide) {
    std::string error;
    const auto source = eng::ObjectTemplate::Parse(kOverlayTile, "overlay", error);
    ASSERT_NE(source, nullptr) << error;
    eng::Object* overlay = eng::Instantiate(*source, m_Tiles, &error);
    ASSERT_NE(overlay, nullptr) << error;
    // The first frame gives the overlay's components the chance to act on the look before it is
    // measured.
    Frames();
    // The template writes 1.6 on this node, and after one frame it has to read 1.
    EXPECT_EQ(overlay->GetTransform().Find("Tile/Look/Scale")->LocalScale(), glm::vec3(1.0f));

    // Only the guide's alpha is changed. The `QXUITutorialBlockObjectReseter` refers to both guide
    // and look, and the picture has to take over the 0.3 within the next frame.
    overlay->GetTransform().Find("Guide")->GetObject().GetComponent<tk::Sprite>()->SetAlpha(0.3f);
    Frames();
    EXPECT_FLOAT_EQ(
        overlay->GetTransform().Find("Tile/Look/Scale/Block")->GetObject().GetComponent<UISprite>()->Alpha(),
        0.3f);
}

} // namespace
