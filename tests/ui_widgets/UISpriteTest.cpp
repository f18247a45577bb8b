/*
 * Checks that UISprite's gray switch puts in a shared "GrayScale" material and afterwards brings
 * back the look the sprite had before. Make supplies sprites under the fixture's root, and the
 * tests compare material pointers to tell a shared look from an own one. One test also draws a
 * frame and reads a pixel. The last test runs without the fixture, so it sets up and resets the
 * world itself.
 */
#include "RenderFixture.h"

#include "engine/gfx/Material.h"
#include "ui/widgets/UIGrayScaleListConverter.h"
#include "ui/widgets/UISprite.h"

namespace {

class UISpriteTest : public RenderFixture {
protected:
    UISprite* Make(const char* name, bool active = true) {
        eng::Object* o = eng::Object::Create(name, m_RootObject);
        o->SetActive(active);
        UISprite* sprite = o->AddComponent<UISprite>();
        sprite->SetAtlas("Atlas/Tiles");
        sprite->SetSpriteName("Castle");
        return sprite;
    }
};

TEST_F(UISpriteTest, GraySwapsInTheSharedLookAndBackOut) {
    UISprite* a = Make("A");
    UISprite* b = Make("B");
    a->SetGrayScale(true);
    b->SetGrayScale(true);
    ASSERT_NE(a->GetMaterial(), nullptr);
    EXPECT_EQ(a->GetMaterial()->Name(), "GrayScale");
    EXPECT_EQ(a->GetMaterial(), b->GetMaterial()) << "one look for every gray sprite";
    // Going gray twice must not record the gray look as the one to return to; the null material
    // after switching off shows that it was not.
    a->SetGrayScale(true);
    EXPECT_TRUE(a->IsGrayScale());
    a->SetGrayScale(false);
    EXPECT_FALSE(a->IsGrayScale());
    EXPECT_EQ(a->GetMaterial(), nullptr) << "its own plain look again";
    EXPECT_NE(b->GetMaterial(), nullptr);
}

TEST_F(UISpriteTest, ASpriteGrayedBeforeItWasShownKeepsItsOwnLook) {
    const eng::Material own(m_Renderer->Shaders().Get("Unlit/Transparent Colored"), "Own");
    // Made inactive, so both the own material and the gray switch are set before the sprite first
    // wakes. Waking must keep that order: gray shown, own look remembered.
    UISprite* sprite = Make("Hidden", false);
    sprite->SetMaterial(&own);
    sprite->SetGrayScale(true);
    sprite->GetObject().SetActive(true);
    EXPECT_EQ(sprite->GetMaterial()->Name(), "GrayScale");
    sprite->SetGrayScale(false);
    EXPECT_EQ(sprite->GetMaterial(), &own);
}

// A list converter above a sprite lends the sprite its look before the sprite wakes. Once the
// converter is gone, going gray and back must not hand the sprite the look that went with it.
TEST_F(UISpriteTest, TheLookOfARemovedConverterIsNotTakenBack) {
    eng::Object* group = eng::Object::Create("Group", m_RootObject);
    group->SetActive(false);
    auto* converter = group->AddComponent<UIGrayScaleListConverter>();
    eng::Object* icon = eng::Object::Create("Icon", group);
    UISprite* sprite = icon->AddComponent<UISprite>();
    sprite->SetAtlas("Atlas/Tiles");
    sprite->SetSpriteName("Castle");
    sprite->SetDimensions(240, 240);
    group->SetActive(true);
    ASSERT_EQ(sprite->GetMaterial(), converter->Look().Get());

    eng::DestroyNow(converter);
    Frames();
    // By now the lent look is gone with its converter, so the look to go back to is null and not
    // the old pointer.
    sprite->SetGrayScale(true);
    sprite->SetGrayScale(false);
    EXPECT_EQ(sprite->GetMaterial(), nullptr);
    // A gray pixel has equal channels, so red near 229 beside green near 57 shows that the sprite
    // is drawn in colour.
    const glm::ivec3 keep = At(Draw("RemovedConverterLook"), -30.0f, 45.0f);
    EXPECT_NEAR(keep.r, 229, 3) << "in its own colours";
    EXPECT_NEAR(keep.g, 57, 3);
}

// Without a renderer the gray look cannot load: the sprite says so and stays
// in colour.
TEST(UISpriteNoRenderer, AMissingGrayLookLeavesTheSpriteInColour) {
    eng::World::Get().Reset();
    QXResources::Initialize();
    QXResourceCache::Clear();
    UISprite* sprite = eng::Object::Create("Lonely")->AddComponent<UISprite>();
    sprite->SetGrayScale(true);
    // The flag records what was asked for, not whether the look loaded.
    EXPECT_TRUE(sprite->IsGrayScale());
    EXPECT_EQ(sprite->GetMaterial(), nullptr);
    sprite->SetGrayScale(false);
    EXPECT_EQ(sprite->GetMaterial(), nullptr);
    eng::World::Get().Reset();
}

} // namespace
