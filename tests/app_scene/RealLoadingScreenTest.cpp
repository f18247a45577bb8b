/*
 * Runs real scene switches against the game's own loading screen and checks when it is up. The
 * scenes behind the switches are test frameworks, made anew for each switch and kept in m_Latest.
 * Both switches show the screen while they load, and the LoadingShowType given to NextScene
 * decides whether it is still up afterwards.
 */
#include "tests/app_scene/SceneTestSupport.h"
#include "tests/ui_root/UIRootTest.h"

#include "ui/loading/QXUILoading.h"

#include <gtest/gtest.h>

namespace {

// The game's own loading screen from its template, behind a real switch.
class RealLoadingScreenTest : public UIRootTest {
protected:
    void SetUp() override {
        UIRootTest::SetUp();
        m_Manager = eng::Object::Create("SceneFrameworkManager")->AddComponent<QXSceneFrameworkManager>();
        for (Type type : {Type::InField, Type::InGame}) {
            m_Manager->RegisterScene(type, [this] {
                m_Latest = std::make_shared<TestFramework>(m_Log, FrameworkSetup{"F", "", {}, 2, true});
                return m_Latest;
            });
        }
        m_Manager->Initialize<QXSceneLoadProcess>(Type::Tool, nullptr);
    }
    void RunLoad() {
        // Both conditions are needed. Right after NextScene, m_Latest can still be the ready
        // framework of the scene before, and only IsLoading tells that the new load is under way.
        // The 300 rounds keep a stuck load from hanging the test.
        for (int i = 0; i < 300 && !(m_Latest && m_Latest->IsReady() && !m_Manager->IsLoading()); ++i) {
            Frames();
        }
        ASSERT_FALSE(m_Manager->IsLoading());
    }

    HookLog m_Log;
    QXSceneFrameworkManager* m_Manager = nullptr;
    std::shared_ptr<TestFramework> m_Latest;
};

TEST_F(RealLoadingScreenTest, TheScreenShowsForTheLoadAndStaysOnlyAfterAnAnimatedSwitch) {
    QXUILoading* screen = QXUILoading::Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsActive()) << "made hidden";
    EXPECT_EQ(screen->LoadingType(), QXLoadingGroupType::Logo);
    EXPECT_TRUE(screen->GetObject().KeepAcrossScenes());

    ASSERT_TRUE(m_Manager->NextScene(Type::InField, nullptr, false, LoadingShowType::ShowAnimation));
    EXPECT_TRUE(screen->IsActive());
    RunLoad();
    EXPECT_TRUE(screen->IsActive()) << "an animated switch leaves the screen up";

    ASSERT_TRUE(m_Manager->NextScene(Type::InGame, nullptr, false, LoadingShowType::HideAnimation));
    // Lets the switch get going first, to show that HideAnimation does not take the screen down
    // before the load is done.
    Frames();
    EXPECT_TRUE(screen->IsActive());
    RunLoad();
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(screen->LoadingType(), QXLoadingGroupType::None) << "the logo loading goes with the hide";
}

} // namespace
