/*
 * Checks sprites, frame animation, the fill tweener and the slider against the gallery's atlas.
 * The fixture points the global atlas library at the gallery's resources and clears it afterwards;
 * MakeSprite then supplies a sprite from that atlas. Tests change the widgets through clips, timed
 * frames or simulated touches and read the result from the widget's own getters.
 */
#include "Gallery.h"
#include "UITest.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipSampler.h"
#include "tests/support/AllocationCounter.h"
#include "toolkit/render/AtlasLibrary.h"
#include "toolkit/tween/TweenFill.h"
#include "toolkit/widgets/Slider.h"
#include "toolkit/widgets/Sprite.h"
#include "toolkit/widgets/SpriteAnimation.h"

namespace {

class WidgetsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        tk::AtlasLibrary::Get().SetRoot(Gallery::ResourceRoot());
    }
    void TearDown() override {
        // Cleared before the base class tears down, since the library is global and would carry
        // its atlases into later tests.
        tk::AtlasLibrary::Get().Clear();
        UITest::TearDown();
    }
    // The name serves both the object and the picture, so it should be one the atlas holds if the
    // picture matters.
    tk::Sprite* MakeSprite(const char* name) {
        eng::Object* o = eng::Object::Create(name, m_RootObject);
        tk::Sprite* s = o->AddComponent<tk::Sprite>();
        s->SetAtlas("Atlas/Gallery");
        s->SetSpriteName(name);
        return s;
    }
};

TEST_F(WidgetsTest, ClipsSetASpritesAlphaColourAndPicture) {
    tk::Sprite* sprite = MakeSprite("Star");
    std::string error;
    auto clip = eng::AnimationClip::Parse(
        R"({"tracks": [{"property": "color", "keys": [{"t": 0, "v": [1, 0, 0, 1]}]},
                       {"property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]},
                       {"property": "sprite", "keys": [{"t": 0, "v": "Moon"}]}]})",
        "clip.json", "clip", error);
    ASSERT_TRUE(clip) << error;
    std::vector<eng::Ref<eng::Object>> targets;
    // Bind fills the target list for this clip, and Sample needs that same list with the same
    // clip.
    eng::ClipSampler::Bind(*clip, sprite->GetObject(), targets);
    eng::ClipSampler::Sample(*clip, 0.5f, targets);
    // The colour key carries an alpha of 1, yet the separate alpha track decides: halfway between
    // its keys it gives 0.5. The tracks with a single key hold their value.
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(glm::vec3(sprite->Color()), glm::vec3(1, 0, 0));
    EXPECT_EQ(sprite->SpriteName(), "Moon");
}

// A clip samples its picture every frame it plays; a sprite already showing that picture keeps
// its name untouched, however long the name is.
TEST_F(WidgetsTest, SamplingThePictureASpriteShowsAllocatesNothing) {
    tk::Sprite* sprite = MakeSprite("Star");
    std::string error;
    auto clip = eng::AnimationClip::Parse(
        R"({"tracks": [{"property": "sprite", "keys": [{"t": 0, "v": "Star_with_a_name_past_the_short_buffer"}]}]})",
        "clip.json", "clip", error);
    ASSERT_TRUE(clip) << error;
    std::vector<eng::Ref<eng::Object>> targets;
    eng::ClipSampler::Bind(*clip, sprite->GetObject(), targets);
    // The first sample changes the picture and may allocate for the long name, so it runs before
    // the counter is created.
    eng::ClipSampler::Sample(*clip, 0.0f, targets);
    const AllocationCounter allocations;
    eng::ClipSampler::Sample(*clip, 0.5f, targets);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(sprite->SpriteName(), "Star_with_a_name_past_the_short_buffer");
}

TEST_F(WidgetsTest, PixelPerfectTakesTheAtlasPicturesSize) {
    tk::Sprite* s = MakeSprite("Round");
    s->MakePixelPerfect();
    EXPECT_EQ(s->Width(), 32);
    EXPECT_EQ(s->Height(), 32);
    s->SetSpriteName("Missing");
    s->MakePixelPerfect();
    EXPECT_EQ(s->Width(), 32) << "a missing picture leaves the size alone";
}

TEST_F(WidgetsTest, FrameAnimationStepsThroughNamesWithThePrefix) {
    tk::Sprite* s = MakeSprite("Frame_0");
    tk::SpriteAnimation* anim = s->GetObject().AddComponent<tk::SpriteAnimation>();
    anim->SetNamePrefix("Frame_");
    // Four pictures a second means one step per 0.25 s. The frames below last 0.26 s, just over
    // that, so each advances by one picture without landing on the boundary.
    anim->m_FramesPerSecond = 4;
    Frames(); // starts
    EXPECT_EQ(anim->Frames(), 4);
    std::string shown;
    for (int i = 0; i < 5; ++i) {
        Frames(1, 0.26);
        shown += s->SpriteName().back();
    }
    // The start frame shows picture 0, so the five steps give 1, 2, 3, then wrap to 0 and 1.
    EXPECT_EQ(shown, "12301");
    EXPECT_EQ(s->Width(), 8);
    anim->m_Loop = false;
    // From picture 1 two steps reach picture 3; the other two frames must leave it there, with the
    // animation stopped.
    Frames(4, 0.26);
    EXPECT_EQ(s->SpriteName(), "Frame_3");
    EXPECT_EQ(s->Width(), 12) << "snapped to the picture";
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(WidgetsTest, FillTweenerFillsTheSprite) {
    tk::Sprite* s = MakeSprite("White");
    s->SetType(tk::SpriteType::Filled);
    s->SetFillAmount(0.0f);
    tk::TweenFill::Begin(s->GetObject(), 1.0f, 1.0f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(s->FillAmount(), 0.5f);
    tk::TweenFill::Begin(s->GetObject(), 0.0f, 0.2f);
    // A duration of 0 applies the target within Begin, so no frame is needed.
    EXPECT_FLOAT_EQ(s->FillAmount(), 0.2f);
}

TEST_F(WidgetsTest, SliderFollowsTheFingerInStepsAndTellsChanges) {
    tk::Sprite* back = MakeSprite("White");
    back->SetDimensions(200, 20);
    back->GetObject().AddComponent<eng::BoxCollider>();
    // The collider gets no size of its own here; it takes the sprite's 200 x 20, which the touches
    // rely on.
    back->SetAutoResizeBoxCollider(true);
    eng::Object* fgObject = eng::Object::Create("Fg", &back->GetObject());
    tk::Widget* fg = fgObject->AddComponent<tk::Widget>();
    fg->SetDimensions(200, 20);
    tk::Slider* slider = back->GetObject().AddComponent<tk::Slider>();
    slider->m_Foreground = eng::Ref<tk::Widget>(fg);
    int changes = 0;
    slider->m_OnChange.Add([&] { ++changes; });
    Frames();

    Press(-50.0f, 0.0f);
    // The bar spans -100 to 100, so -50 is (-50 + 100) / 200 = 0.25, and the foreground is 0.25 *
    // 200 = 50 wide.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(fg->Width(), 50);
    MoveTo(50.0f, 0.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    MoveTo(500.0f, 0.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "clamped";
    Release(500.0f, 0.0f);
    // The press and the two moves count; the release at an unchanged value does not.
    EXPECT_EQ(changes, 3);

    slider->m_NumberOfSteps = 3; // 0, 0.5, 1
    slider->SetValue(0.3f);
    // Three steps lie 0.5 apart, so 0.3 snaps to the nearest, 0.5. The 0.4 below snaps there too
    // and so reports nothing.
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    slider->SetValue(0.4f);
    EXPECT_EQ(changes, 4) << "the same step again is no change";
}

} // namespace
