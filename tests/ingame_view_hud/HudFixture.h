/*
 * Builds the HUD for a test and gives short ways to drive and read it. SetUp installs the text
 * source and popup handler, creates the user data and then the HUD; a test changes state through
 * Apply, SetHints and Press and reads it back through Part, StageLabel and m_Popups. The text
 * source, the handler and the singletons are global, so TearDown has to undo them before the next
 * test.
 */
#pragma once

#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "screens/popup/QXPopupUtils.h"
#include "tests/ui_root/UIRootTest.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The HUD cloned from its template with the game's assets, an account whose
// hint count a test sets, English texts for the HUD's ids and a popup manager
// that keeps what it is asked to show.
class HudTest : public UIRootTest {
protected:
    void SetUp() override {
        UIRootTest::SetUp();
        QXTextLookup::SetSource([](std::uint32_t id) -> std::optional<std::string> {
            switch (id) {
            case QXUIIngameMain::StageLevelTextId:
                return "Level";
            case QXUIIngameMain::DailyStageTextId:
                return "Daily Puzzle";
            case QXUIIngameMain::RestartTitleTextId:
                return "Notice";
            case QXUIIngameMain::RestartTextId:
                return "Start this stage again?";
            default:
                return std::nullopt;
            }
        });
        // The handler captures this fixture, so TearDown must remove it before the fixture is
        // gone. Keeping the shared pointer lets a test answer a request later through
        // InvokeConfirm or InvokeCancel.
        QXPopupUtils::SetOpenHandler([this](std::shared_ptr<QXPopupData> request) {
            m_Popups.push_back(std::move(request));
            return true;
        });
        // SetHints reaches the account through this singleton, so it has to exist before a hint
        // count is set.
        Module::SGT<QXUserDataManager>::Create()->Initialize();
        m_Hud = QXUIIngameMain::Create();
        ASSERT_NE(m_Hud, nullptr);
    }
    void TearDown() override {
        // This makes the HUD class forget its instance; it doesn't destroy the HUD's object.
        QXUIIngameMain::FreeInstance();
        Module::SGT<QXUserDataManager>::Destroy();
        QXPopupUtils::SetOpenHandler(nullptr);
        QXTextLookup::SetSource(nullptr);
        UIRootTest::TearDown();
    }

    static void SetHints(int count) {
        Module::SGT<QXUserDataManager>::Instance()->Get<QXAccountData>()->SetHintCount(count);
    }
    // Settings gets null for everything but the stage info. That is passed by address, so it is a
    // member that lasts as long as the test.
    void Apply(QXFieldType type, int level) {
        m_Info.SetFieldInfo(1, level, type);
        m_Hud->Settings(nullptr, nullptr, nullptr, &m_Info, nullptr, nullptr);
    }
    eng::Object& Part(const char* path) const {
        eng::Transform* found = m_Hud->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetObject();
    }
    // Calls the button's click directly, without a pointer event or a frame in between.
    void Press(const char* path) const { Part(path).GetComponent<tk::Button>()->OnClick(); }
    std::string StageLabel() const {
        return Part("Main/TopAnim/Top/StageLabel").GetComponent<tk::Label>()->Text();
    }

    static constexpr const char* kMenu = "Main/BottomAnim/Bottom/Buttons/MenuButtonGroup";
    static constexpr const char* kHint = "Main/BottomAnim/Bottom/Buttons/Hint";

    QXUIIngameMain* m_Hud = nullptr;
    QXIngameInfoData m_Info;
    std::vector<std::shared_ptr<QXPopupData>> m_Popups;
};
