/*
 * Covers how QXUIRoot is created, forgotten and kept across a scene load, and the height values it
 * derives from the screen. Create builds the root from a template in the assets and makes it the
 * one that Get returns, so the asset folder set up by UIRootTest must be in place first. The
 * static height functions read the current screen and can also be called while no root exists.
 */
#include "tests/ui_root/UIRootTest.h"

#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/scene/Scenes.h"
#include "toolkit/core/Root.h"
#include "toolkit/tween/TweenAlpha.h"
#include "ui/root/QXUIFade.h"
#include "ui/root/QXUIFadeType.h"

#include <set>

namespace {

using QXUIRootCreateTest = UIRootTest;

TEST_F(QXUIRootCreateTest, CreateHoldsTheRootWithALayerParentForEachPartOfTheUI) {
    QXUIRoot* root = QXUIRoot::Create();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(QXUIRoot::Get(), root);
    EXPECT_EQ(root->GetObject().Name(), "UI Root");
    ASSERT_NE(root->UIRoot(), nullptr);
    EXPECT_EQ(root->UIRoot()->ManualHeight(), 1280);
    EXPECT_NE(root->UICamera(), nullptr);
    // A set drops duplicates, so nine entries mean nine different parents. A single null would
    // count as an entry too, which is why it is looked for separately.
    const std::set<eng::Transform*> parents{
        root->UIParent(),     root->TitleParent(),     root->FieldUIParent(),
        root->IngameParent(), root->PopupParent(),     root->TutorialParent(),
        root->CacheParent(),  root->ViewPortTopLeft(), root->ViewPortBottomRight()};
    EXPECT_EQ(parents.size(), 9u) << "every layer has a parent of its own";
    EXPECT_FALSE(parents.contains(nullptr));

    Frames();
    EXPECT_EQ(root->GetTransform().LocalPosition(), glm::vec3(0.0f, 1000.0f, 0.0f));

    QXUIRoot::FreeInstance();
    EXPECT_EQ(QXUIRoot::Get(), nullptr);
    // The raw pointer is still good here, since FreeInstance drops only the registration; the
    // object lives on until the world is reset.
    EXPECT_TRUE(root->GetObject().ActiveSelf()) << "forgetting the root leaves its object";
}

TEST_F(QXUIRootCreateTest, KeptAcrossSceneLoadsTheLayersKeepWhatScreensPutUnderThem) {
    QXUIRoot* root = QXUIRoot::Create();
    ASSERT_NE(root, nullptr);
    root->GetObject().SetKeepAcrossScenes(true);
    eng::Object* popup = eng::Object::Create("Popup");
    popup->GetTransform().SetParent(root->PopupParent());
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    eng::Ref<eng::Object> loose(eng::Object::Create("Loose"));
    Frames();

    // Switched only now, because the root had to be created from the game's own assets. TearDown
    // puts the earlier folder back.
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/assets");
    ASSERT_TRUE(eng::Scenes::Load("Next"));
    Frames(2);
    ASSERT_EQ(QXUIRoot::Get(), root);
    EXPECT_EQ(popup->GetTransform().Parent(), root->PopupParent());
    EXPECT_NE(root->UIFade(), nullptr);
    EXPECT_FALSE(loose) << "objects outside the root go with the old scene";
}

TEST_F(QXUIRootCreateTest, NoCoverShowsBeforeAFadeRuns) {
    QXUIRoot* root = QXUIRoot::Create();
    ASSERT_NE(root, nullptr);
    QXUIFade* fade = root->UIFade();
    ASSERT_NE(fade, nullptr);
    for (int type = 0; type < static_cast<int>(QXUIFadeType::MaxCount); ++type) {
        for (tk::TweenAlpha* tweener : {fade->FadeInTweener(type), fade->FadeOutTweener(type)}) {
            ASSERT_NE(tweener, nullptr) << "type " << type;
            EXPECT_FALSE(tweener->Enabled());
            EXPECT_EQ(tweener->Value(), 0.0f);
        }
    }
}

TEST_F(QXUIRootCreateTest, AMissingTemplateGivesNoRoot) {
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/no-assets");
    // Without this, a template still in the cache could let Create succeed although the folder has
    // no assets.
    QXResourceCache::Clear();
    EXPECT_EQ(QXUIRoot::Create(), nullptr);
    EXPECT_EQ(QXUIRoot::Get(), nullptr);
}

TEST_F(QXUIRootCreateTest, HeightFactorAndGapFollowTheScreenShape) {
    // For 1080x2340 the design width of 720 gives a height of 2340 * 720 / 1080 = 1560, so the
    // factor is 1560 / 1280 = 1.21875 and the gap 1560 - 1280 = 280. Screens wider in shape than
    // 720x1280 keep 1 and 0.
    const struct {
        int width, height;
        float factor, gap;
    } screens[] = {
        {720, 1280, 1.0f, 0.0f},
        {1080, 2340, 1.21875f, 280.0f},
        {1600, 1100, 1.0f, 0.0f},
        {1280, 720, 1.0f, 0.0f},
    };
    EXPECT_EQ(QXUIRoot::GetResolutionHeightMulFactor(), 1.0f) << "no root";
    EXPECT_EQ(QXUIRoot::GetResolutionHeightGap(), 0.0f) << "no root";
    ASSERT_NE(QXUIRoot::Create(), nullptr);
    for (const auto& s : screens) {
        // The same root serves all the sizes, so the values must follow the screen at each call
        // and not be fixed at creation.
        eng::Screen::SetSize(s.width, s.height);
        EXPECT_FLOAT_EQ(QXUIRoot::GetResolutionHeightMulFactor(), s.factor) << s.width << "x" << s.height;
        EXPECT_FLOAT_EQ(QXUIRoot::GetResolutionHeightGap(), s.gap) << s.width << "x" << s.height;
    }
}

} // namespace
