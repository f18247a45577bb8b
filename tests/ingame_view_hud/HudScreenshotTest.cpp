/*
 * Renders the HUD at 720 by 1280 and checks colours at chosen points. SetUp adds a renderer and a
 * UI root to the HUD fixture and hangs the HUD under the root; a test then sets its state, runs
 * frames, takes a shot and reads pixels through At(). The checks compare channels with one another
 * and don't ask for exact colours, which leaves room for shading.
 */
#include "tests/ingame_view_hud/HudFixture.h"

#include "engine/core/Camera.h"
#include "ingame_view/effect/QXUIEffect.h"
#include "ingame_view/effect/QXUIEffectCache.h"
#include "ingame_view/effect/QXUIEffectFactory.h"
#include "tests/ui_screens/ScreenRender.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/widgets/Sprite.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct Rgb {
    int r, g, b;
};

class HudScreenshotTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        m_Render = std::make_unique<ScreenRender>(720, 1280, "ingame_view");
        ASSERT_TRUE(m_Render->Ready());
        m_Root = QXUIRoot::Create();
        ASSERT_NE(m_Root, nullptr);
        m_Hud->SetParent(m_Root->IngameParent());
        m_Hud->SetActive(true);
    }
    void TearDown() override {
        m_Factory.Release();
        // Deactivating moves the live effects into the pool, and a released cache refuses them, so
        // this comes before the cache's Release.
        QXUIEffect::DeactiveActiveListAll();
        QXUIEffectCache::Release();
        QXUIEffect::ReleaseActiveListAll();
        // The world is emptied while the renderer still exists.
        eng::World::Get().Reset();
        m_Render.reset();
        HudTest::TearDown();
    }

    // The pixel that a point of the world shows at.
    Rgb At(const eng::Image& image, const glm::vec3& world) const {
        const glm::vec3 screen = m_Root->UICamera()->GetComponent<eng::Camera>()->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x);
        // Screen y counts up from the bottom and image rows count down from the top. At a height
        // of 1280, y = 0 becomes row 1279.
        const int y = image.m_Height - 1 - static_cast<int>(screen.y);
        return {image.Channel(x, y, 0), image.Channel(x, y, 1), image.Channel(x, y, 2)};
    }
    glm::vec3 WorldOf(const char* path) const { return Part(path).GetTransform().Position(); }

    std::unique_ptr<ScreenRender> m_Render;
    QXUIRoot* m_Root = nullptr;
    QXUIEffectFactory m_Factory;
};

// Neighbouring channels must differ by less than 12: (120, 125, 130) passes, (200, 150, 40) does
// not.
bool IsGray(const Rgb& c) {
    return std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12;
}

TEST_F(HudScreenshotTest, TheHardStageHudShowsItsLevelAndAGrayHintWithoutHints) {
    Apply(QXFieldType::Hard, 12);
    SetHints(0);
    m_Hud->UpdateHintUI();
    m_Hud->PlayIngameShowAnimTransform();
    // Lets the show animation finish, so the hint button is at rest when its position is read.
    Frames(60);
    const eng::Image gray = m_Render->Shoot("hud-hard-hint-gray");
    const Rgb hint = At(gray, WorldOf(kHint) + glm::vec3(-30.0f, -30.0f, 0.0f));
    EXPECT_TRUE(IsGray(hint)) << hint.r << "," << hint.g << "," << hint.b;
    const Rgb sky = At(gray, WorldOf("BG") + glm::vec3(0.0f, 300.0f, 0.0f));
    EXPECT_LT(sky.g, sky.b) << "the dusk of a hard stage";

    SetHints(3);
    m_Hud->UpdateHintUI();
    Frames();
    const eng::Image colour = m_Render->Shoot("hud-hard-hint-colour");
    // The same spot as in the gray shot, so the hint count accounts for the change of colour.
    const Rgb lit = At(colour, WorldOf(kHint) + glm::vec3(-30.0f, -30.0f, 0.0f));
    EXPECT_GT(lit.r, lit.b + 80) << "the hint in its own yellow";
}

TEST_F(HudScreenshotTest, FireworksDrawOverTheTilesOfTheBoard) {
    Apply(QXFieldType::Normal, 3);
    // A blue tile filling the middle of the board's tile layer.
    eng::Object* tile = eng::Object::Create("Tile", &m_Hud->BlockNormalDepthParent()->GetObject());
    auto* sprite = tile->AddComponent<tk::Sprite>();
    sprite->SetAtlas("Atlas/UICommon");
    sprite->SetSpriteName("White");
    sprite->SetDimensions(420, 420);
    sprite->SetColor({0.1f, 0.2f, 0.9f, 1.0f});
    QXUIEffectCache::Initialize(m_Root->CacheParent());
    m_Factory.Initialize(nullptr, nullptr, m_Hud->GetUILowEffectParent(),
                         m_Hud->GetUIMediumDepthEffectParent(), m_Hud->GetUIHighDepthEffectParent(), m_Hud);
    Frames(); // the UI root takes its place
    // Read after that frame because the root's move carries the tile along. The burst and the
    // samples below are placed from this point.
    const glm::vec3 centre = tile->GetTransform().Position();
    ASSERT_TRUE(m_Factory.ShowFireworks({centre.x, centre.y}));
    Frames(14);
    const eng::Image image = m_Render->Shoot("fireworks-over-board");

    int sparks = 0;
    // A grid of 61 by 61 points, 3721 in all, of which more than 40 must be sparks. The bare tile
    // has far more blue than red, so it adds nothing to the count.
    for (int dy = -180; dy <= 180; dy += 6) {
        for (int dx = -180; dx <= 180; dx += 6) {
            const Rgb c = At(image, centre + glm::vec3(dx, dy, 0.0f));
            sparks += c.r > c.b ? 1 : 0; // blue under, warm sparks over
        }
    }
    EXPECT_GT(sparks, 40) << "the sparks show over the tile, not under it";
    // The tile reaches 210 from its centre, so 205 is just inside its corner and outside the grid
    // above. Its blue of 0.9 against a red of 0.1 is about 230 against 26, well over the margin of
    // 100.
    const Rgb corner = At(image, centre + glm::vec3(205.0f, -205.0f, 0.0f));
    EXPECT_GT(corner.b, corner.r + 100) << "the tile is there, and the burst stays where it was set off";
}

} // namespace
