#include "RenderFixture.h"

#include "engine/gfx/Material.h"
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
    a->SetGrayScale(true);
    EXPECT_TRUE(a->IsGrayScale());
    a->SetGrayScale(false);
    EXPECT_FALSE(a->IsGrayScale());
    EXPECT_EQ(a->GetMaterial(), nullptr) << "its own plain look again";
    EXPECT_NE(b->GetMaterial(), nullptr);
}

TEST_F(UISpriteTest, ASpriteGrayedBeforeItWasShownKeepsItsOwnLook) {
    const eng::Material own(m_Renderer->Shaders().Get("Unlit/Transparent Colored"), "Own");
    UISprite* sprite = Make("Hidden", false);
    sprite->SetMaterial(&own);
    sprite->SetGrayScale(true);
    sprite->GetObject().SetActive(true);
    EXPECT_EQ(sprite->GetMaterial()->Name(), "GrayScale");
    sprite->SetGrayScale(false);
    EXPECT_EQ(sprite->GetMaterial(), &own);
}

// Without a renderer the gray look cannot load: the sprite says so and stays
// in colour.
TEST(UISpriteNoRenderer, AMissingGrayLookLeavesTheSpriteInColour) {
    eng::World::Get().Reset();
    QXResources::Initialize();
    QXResourceCache::Clear();
    UISprite* sprite = eng::Object::Create("Lonely")->AddComponent<UISprite>();
    sprite->SetGrayScale(true);
    EXPECT_TRUE(sprite->IsGrayScale());
    EXPECT_EQ(sprite->GetMaterial(), nullptr);
    sprite->SetGrayScale(false);
    EXPECT_EQ(sprite->GetMaterial(), nullptr);
    eng::World::Get().Reset();
}

} // namespace
