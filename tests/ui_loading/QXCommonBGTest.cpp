/*
 * Creates the loading background under a parent and follows the colour of its two pictures, first
 * through an immediate tint and then through a timed fade. The background takes over its parent's
 * layer, so the layer is set before Create.
 */
#include "tests/ui_root/UIRootTest.h"

#include "engine/core/Transform.h"
#include "toolkit/core/Widget.h"
#include "ui/loading/QXCommonBG.h"

namespace {

using QXCommonBGTest = UIRootTest;

TEST_F(QXCommonBGTest, TheBackgroundTakesATintAtOnceOrFadesToIt) {
    eng::Object* parent = eng::Object::Create("Parent");
    parent->SetLayer(3);
    QXCommonBG* bg = QXCommonBG::Create(&parent->GetTransform());
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->GetObject().Layer(), 3);
    EXPECT_EQ(bg->GetTransform().Parent(), &parent->GetTransform());
    const tk::Widget* sky = bg->GetTransform().Find("Sky")->GetObject().GetComponent<tk::Widget>();
    const tk::Widget* ground = bg->GetTransform().Find("Ground")->GetObject().GetComponent<tk::Widget>();

    const glm::vec4 dusk{0.4f, 0.3f, 0.5f, 1.0f};
    bg->SetBGTextureColor(dusk);
    EXPECT_EQ(sky->Color(), dusk);
    EXPECT_EQ(ground->Color(), dusk);

    const glm::vec4 day{1.0f, 1.0f, 1.0f, 1.0f};
    bg->PlayBGTextureColor(day, 0.5f);
    // Fifteen frames are half of the 0.5 second fade. The 30 after them run well past its end, so
    // the exact comparison sees the final colour.
    Frames(15);
    EXPECT_GT(sky->Color().r, dusk.r);
    EXPECT_LT(sky->Color().r, day.r) << "half way after a quarter second";
    Frames(30);
    EXPECT_EQ(sky->Color(), day);
    EXPECT_EQ(ground->Color(), day);
}

} // namespace
