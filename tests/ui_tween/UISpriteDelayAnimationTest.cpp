/*
 * Checks a sprite animation that flips through the atlas sprites sharing a name prefix, with loops
 * sat out at the start and a rest after the tenth loop. The fixture builds one sprite with the
 * animation on the same object, and Steps records the sprite's name after every frame, so tests
 * can look up what was shown at a given step. The last tests cover snapping a sprite to its
 * picture's size and starting from an index outside the list.
 */
#include "ui/tween/UISpriteDelayAnimation.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "toolkit/render/AtlasLibrary.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/tween/UISpriteSnap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One animation step a frame at 16 frames a second; the sliver over the step
// keeps float sums from landing a hair short of it.
constexpr double kStep = 0.0625 + 1e-6;

class UISpriteDelayAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Get().Reset();
        // The atlas library is shared by the whole process, so its root is remembered here and put
        // back in TearDown; otherwise later tests would look for atlases in this folder.
        m_OldRoot = tk::AtlasLibrary::Get().Root();
        tk::AtlasLibrary::Get().SetRoot(VORLA_TEST_DIR "/data");
        eng::Object* o = eng::Object::Create("Spinner");
        m_Sprite = o->AddComponent<tk::Sprite>();
        m_Sprite->SetAtlas("Atlas/Frames");
        m_Anim = o->AddComponent<UISpriteDelayAnimation>();
        m_Anim->SetFramesPerSecond(16);
        m_Anim->SetNamePrefix("Spin_");
        // A frame of zero length runs the components once without moving the animation's time
        // forward.
        eng::Frame::Step(0.0);
    }
    void TearDown() override {
        eng::World::Get().Reset();
        tk::AtlasLibrary::Get().SetRoot(m_OldRoot);
    }
    // The sprite name after each of `count` frames.
    std::vector<std::string> Steps(int count, double dt = kStep) {
        std::vector<std::string> shown;
        // The name is read after the step, so entry i holds what step i + 1 left on the sprite.
        // The first entry is never the state before stepping.
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(dt);
            shown.push_back(m_Sprite->SpriteName());
        }
        return shown;
    }

    std::filesystem::path m_OldRoot;
    tk::Sprite* m_Sprite = nullptr;
    UISpriteDelayAnimation* m_Anim = nullptr;
};

TEST_F(UISpriteDelayAnimationTest, FramesAreTheSortedSpritesOfThePrefix) {
    EXPECT_EQ(m_Anim->frames(), 12);
    // The twelve frames are numbered 00 to 11, so this longer prefix fits just Spin_10 and
    // Spin_11.
    m_Anim->SetNamePrefix("Spin_1");
    EXPECT_EQ(m_Anim->frames(), 2);
    m_Anim->SetNamePrefix("");
    EXPECT_EQ(m_Anim->frames(), 13);
}

TEST_F(UISpriteDelayAnimationTest, ADelaySitsOutWholeLoopsUnseen) {
    // The list starts at frame 0 and has 12 frames, so it wraps at steps 12 and 24. Two loops sat
    // out therefore end at step 24, which is entry 23.
    m_Anim->SetRemainDelay(2);
    const std::vector<std::string> shown = Steps(26);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], "") << "step " << i + 1;
    }
    EXPECT_EQ(shown[23], "Spin_00") << "the 24th step starts the first seen loop";
    EXPECT_EQ(shown[24], "Spin_01");
}

TEST_F(UISpriteDelayAnimationTest, AfterTenSeenLoopsItRestsAtFrameNine) {
    // The tenth wrap comes at step 120, entry 119. Entry 127 is step 128, eight frames into the
    // eleventh loop, and the next step reaches frame 9, where playing stops. The steps left over
    // show that it stays there.
    const std::vector<std::string> shown = Steps(12 * 10 + 20);
    EXPECT_EQ(shown[12 * 10 - 1], "Spin_00") << "the tenth loop ends";
    EXPECT_EQ(shown[12 * 10 + 7], "Spin_08");
    EXPECT_EQ(shown[12 * 10 + 8], "") << "frame 9 of the eleventh loop is the rest";
    EXPECT_FALSE(m_Anim->isPlaying());
    EXPECT_EQ(shown.back(), "");
    EXPECT_EQ(m_Anim->FrameIndex(), 9);

    // The first frame is shown by the call itself, with no step in between, and the animation
    // plays again.
    m_Anim->ResetToBeginning();
    EXPECT_EQ(m_Sprite->SpriteName(), "Spin_00");
    EXPECT_TRUE(m_Anim->isPlaying());
}

TEST_F(UISpriteDelayAnimationTest, ASnappedSpriteTakesItsPicturesSize) {
    // The animation is paused first, or it could replace the sprite name set by hand below.
    m_Anim->Pause();
    m_Sprite->GetObject().AddComponent<UISpriteSnap>();
    m_Sprite->SetSpriteName("Other");
    // A size that does not fit the picture, so the 8 x 8 found after one step must come from the
    // snap.
    m_Sprite->SetDimensions(100, 30);
    eng::Frame::Step(kStep);
    EXPECT_EQ(m_Sprite->Width(), 8);
    EXPECT_EQ(m_Sprite->Height(), 8);
    m_Sprite->SetSpriteName("Missing");
    m_Sprite->SetDimensions(100, 30);
    eng::Frame::Step(kStep);
    EXPECT_EQ(m_Sprite->Width(), 100) << "without a picture the size stays";
}

TEST_F(UISpriteDelayAnimationTest, AStartIndexOutsideTheListBeginsAtTheFirstFrame) {
    // One index below and one above the valid range 0 to 11. They are given through a template so
    // the value is in place when the component first wakes.
    for (const char* index : {"-3", "40"}) {
        SCOPED_TRACE(index);
        std::string json =
            R"({"name": "Spinner", "components": [{"type": "tk::Sprite", "atlas": "Atlas/Frames"},
            {"type": "UISpriteDelayAnimation", "mFPS": 16, "mPrefix": "Spin_", "frameIndex": )";
        json += index;
        json += "}]}";
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "spinner", error);
        ASSERT_TRUE(source) << error;
        eng::Object* o = eng::Instantiate(*source, nullptr, &error);
        ASSERT_NE(o, nullptr) << error;
        eng::Frame::Step(kStep);
        // Read from the object just made, as the fixture's own spinner is still in the world with
        // the same name.
        EXPECT_EQ(o->GetComponent<tk::Sprite>()->SpriteName(), "Spin_00");
    }
}

} // namespace
