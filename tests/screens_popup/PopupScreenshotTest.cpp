/*
 * Draws popups headless at 720 by 1280, takes a named picture of each state and checks a few
 * pixels where colour proves dimming, a tick or stacking order. The fixture moves the popup
 * manager from the plain root of its base to the real UI root, loads the game's tables and swaps
 * strings and font per language. A test picks the language first, since texts are read when a
 * request is built, then opens a popup, calls Shoot to let animations end, and samples the image
 * with WorldOf and At.
 */
#include "app/text/QXTextLookup.h"
#include "app/util/render/QXFontLoader.h"
#include "engine/core/Camera.h"
#include "platform/system/QXSystemInfo.h"
#include "screens/popup/QXPopupUtils.h"
#include "screens/popup/QXPopup_AppEvaluateRequest.h"
#include "screens/popup/QXPopup_EUGDPR.h"
#include "screens/popup/QXPopup_Terms.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagManager.h"
#include "tagdata/strings/QXTagStringConvert.h"
#include "tests/screens_popup/PopupKindsFixture.h"
#include "tests/ui_screens/ScreenRender.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/widgets/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Type = QXPopupType;
using Language = QXTag::TranslateType;

// Channels are ints, so sums such as r + g + b and margins such as r + 40 can pass 255 without
// wrapping.
struct Rgb {
    int r, g, b;
};

// The popups in the game's UI root over a meadow, drawn headless with the
// data set's texts and the interface font of the language shown.
class PopupScreenshotTest : public PopupKindsTest {
protected:
    void SetUp() override {
        PopupKindsTest::SetUp();
        m_Render = std::make_unique<ScreenRender>(720, 1280, "screens_popup");
        ASSERT_TRUE(m_Render->Ready());
        // Puts back the path that the base SetUp replaced, and does so before the tables are
        // loaded.
        eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
        QXTag::QXGameTagBindings::Install();
        m_Tags = Module::SGT<QXTag::QXTagManager>::Create();
        ASSERT_NE(m_Tags->LoadBinaryData(Language::ENG), nullptr);
        m_UIRoot = QXUIRoot::Create();
        ASSERT_NE(m_UIRoot, nullptr);
        // From here popups open under the UI root and its camera; the PopupRoot object made by the
        // base SetUp is no longer used for them.
        m_Manager->SetPopupRoot(m_UIRoot->PopupParent());
        Meadow();
        UseLanguage(Language::ENG);
    }
    void TearDown() override {
        // The display language is global state, so it goes back to the value held when the fixture
        // was built.
        QXSystemInfo::TranslateType(m_OldLanguage);
        m_Tags->Clear();
        Module::SGT<QXTag::QXTagManager>::Clear();
        // The manager has to go before the world is reset under its popups. The base TearDown
        // resets the same pointer again, which does nothing on an empty unique_ptr.
        m_Manager.reset();
        eng::World::Get().Reset();
        m_Render.reset();
        PopupKindsTest::TearDown();
    }

    // As the language popup does: the strings change, the tables stay.
    void UseLanguage(Language language) {
        ASSERT_NE(m_Tags->ReloadStringsBinary(language, false, 0), nullptr);
        // Asks m_Tags for the string manager on each lookup instead of keeping a pointer, so texts
        // follow a later reload.
        QXTextLookup::SetSource([this](std::uint32_t id) {
            return QXTag::QXTagStringConvert::GetText(m_Tags->GetStringManager(), id);
        });
        QXFontLoader::ApplyLanguageFont(language);
        // Labels of the data set follow the display language when they show again.
        QXSystemInfo::TranslateType(language);
    }
    static std::string Text(std::uint32_t id) { return QXTextLookup::GetText(id).value_or(""); }

    // Open animations and fades run out first.
    eng::Image Shoot(const std::string& name) {
        // One second is 60 frames; a picture taken earlier could catch a popup half open and shift
        // the sampled pixels.
        Seconds(1.0);
        return m_Render->Shoot(name);
    }
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 screen = m_UIRoot->UICamera()->Camera()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    Rgb At(const eng::Image& image, const glm::vec3& world) const {
        const glm::vec2 screen = ScreenOf(world);
        const int x = static_cast<int>(screen.x);
        // Screen y grows upwards while image rows count from the top, so y is flipped: in a 1280
        // high image y 0 becomes row 1279 and y 1279 becomes row 0. The point must lie on the
        // screen, as nothing here clamps it.
        const int y = image.m_Height - 1 - static_cast<int>(screen.y);
        return {image.Channel(x, y, 0), image.Channel(x, y, 1), image.Channel(x, y, 2)};
    }
    // A point given in the local space of a popup's part.
    glm::vec3 WorldOf(Type type, const char* path, const glm::vec3& local = glm::vec3(0.0f)) const {
        return Part(type, path).GetTransform().TransformPoint(local);
    }

    void OpenCommon(QXCommonPopupType group) {
        ASSERT_TRUE(QXPopupUtils::OpenCommonPopup(Text(QXPopupUtils::ErrorTitleTextId),
                                                  Text(QXPopupUtils::ExitAppTextId), group, nullptr, nullptr,
                                                  false));
    }
    void OpenConsent(QXGDPRPopupType layout) {
        ASSERT_TRUE(m_Manager->OpenPopup(std::make_shared<QXPopup_EUGDPR::Data>(layout, false)));
    }

    std::unique_ptr<ScreenRender> m_Render;
    QXTag::QXTagManager* m_Tags = nullptr;
    // This initialiser runs when the fixture is constructed, before SetUp calls UseLanguage, so it
    // holds the language from before the test.
    Language m_OldLanguage = QXSystemInfo::TranslateType();
    QXUIRoot* m_UIRoot = nullptr;

private:
    void Meadow() {
        eng::Object* sky = eng::Object::Create("Sky", &m_UIRoot->UIParent()->GetObject());
        auto* back = sky->AddComponent<tk::Sprite>();
        back->SetAtlas("Atlas/UICommon");
        back->SetSpriteName("White");
        back->SetDimensions(720, 1280);
        back->SetColor({0.62f, 0.84f, 0.93f, 1.0f});
        eng::Object* hills = eng::Object::Create("Hills", sky);
        // Hills is a child of the sky, so this offset is measured from the sky and not from the UI
        // parent.
        hills->GetTransform().SetLocalPosition({0.0f, -520.0f, 0.0f});
        auto* ground = hills->AddComponent<tk::Sprite>();
        ground->SetAtlas("Atlas/UICommon");
        ground->SetSpriteName("Hills");
        ground->SetDimensions(720, 240);
        ground->SetDepth(1);
    }
};

bool IsDimmedSky(const Rgb& c) {
    // Meadow's sky is about 158 red and 237 blue, so blue exceeds red with or without dimming. The
    // limit of 150 tells the two apart: it is met once the blue falls below roughly 63 percent of
    // its full value.
    return c.b > c.r && c.b < 150;
}

TEST_F(PopupScreenshotTest, EachMessagePopupInEnglish) {
    const std::pair<QXCommonPopupType, const char*> groups[] = {
        {QXCommonPopupType::Close, "common-close"},
        {QXCommonPopupType::Confirm, "common-confirm"},
        {QXCommonPopupType::YesNo, "common-yesno"}};
    for (const auto& [group, name] : groups) {
        OpenCommon(group);
        const eng::Image image = Shoot(std::string("en-") + name);
        EXPECT_TRUE(IsDimmedSky(At(image, WorldOf(Type::Common, "Window", {0.0f, 500.0f, 0.0f}))))
            << name << ": the catcher dims what is under it";
        // The popup is closed before the next pass, as opening a shown popup only swaps its
        // request and would not play the open state again.
        Popup(Type::Common)->CloseNoResponse();
    }

    QXPopupUtils::OpenStageLoadErrorPopup(nullptr);
    Shoot("en-error");
    Popup(Type::Error)->CloseNoResponse();

    ASSERT_TRUE(m_Manager->OpenPopup(std::make_shared<QXPopup_AppEvaluateRequest::Data>()));
    Shoot("en-app-evaluate");
    Popup(Type::AppEvaluateRequest)->CloseNoResponse();

    QXPopupUtils::ShowTimedToast(Text(QXPopupUtils::ConsentRecordedTextId), {0.0f, -400.0f, 0.0f});
    const eng::Image toast = Shoot("en-toast");
    // Bare sky keeps its blue near 237, far over the limit of 150, so a catcher under the toast
    // would turn this check around.
    EXPECT_FALSE(IsDimmedSky(At(toast, WorldOf(Type::CommonAutoHide, "Position", {0.0f, 900.0f, 0.0f}))))
        << "a toast has no catcher";
}

TEST_F(PopupScreenshotTest, EachConsentLayoutInEnglish) {
    const std::pair<QXGDPRPopupType, const char*> layouts[] = {
        {QXGDPRPopupType::AppStart, "en-gdpr-app-start"},
        {QXGDPRPopupType::Agree_Disagree, "en-gdpr-settings"},
        {QXGDPRPopupType::YesNo, "en-gdpr-withdraw"}};
    for (const auto& [layout, name] : layouts) {
        OpenConsent(layout);
        // No pixel is read in this test; it asserts that each layout opens and leaves the pictures
        // to be looked at.
        Shoot(name);
        Popup(Type::GDPR)->CloseNoResponse();
    }
}

TEST_F(PopupScreenshotTest, TheCommonPopupInGermanThaiAndHindi) {
    const std::pair<Language, const char*> languages[] = {
        {Language::DE, "de"}, {Language::TH, "th"}, {Language::HI, "hi"}};
    for (const auto& [language, name] : languages) {
        // Must come before OpenCommon, which looks up title and text at once and hands over
        // finished strings.
        UseLanguage(language);
        OpenCommon(QXCommonPopupType::YesNo);
        Shoot(std::string(name) + "-common-yesno");
        Popup(Type::Common)->CloseNoResponse();
    }
}

TEST_F(PopupScreenshotTest, TheTermsInKoreanBeforeAndAfterBothTicks) {
    UseLanguage(Language::KOR);
    ASSERT_TRUE(m_Manager->OpenPopup(std::make_shared<QXPopup_Terms::Data>()));
    Shoot("ko-terms");
    Tap(Type::Terms, "Window/TermsCheck");
    Tap(Type::Terms, "Window/InfoCheck");
    const eng::Image agreed = Shoot("ko-terms-agreed");
    const Rgb mark = At(agreed, WorldOf(Type::Terms, "Window/TermsCheck/Mark", {0.0f, -4.0f, 0.0f}));
    // The margin of 40 keeps a grey or white pixel from passing: with red at 80, green has to be
    // at least 121.
    EXPECT_GT(mark.g, mark.r + 40) << "the green tick";
}

// The common popup above the consent question that opened it, the error above
// both and the toast above all, whatever order they open in.
TEST_F(PopupScreenshotTest, PopupsStackInTheirOrderWhateverTheOrderTheyOpenIn) {
    // Opened in the reverse of the expected stacking: the common popup comes first and must still
    // end up above the consent.
    OpenCommon(QXCommonPopupType::YesNo);
    OpenConsent(QXGDPRPopupType::Agree_Disagree);
    const eng::Image two = Shoot("en-stack-common-over-consent");
    // The same world point serves both pictures. Green leads there while the common popup is on
    // top, and red leads once the error covers it.
    const glm::vec3 band = WorldOf(Type::Common, "Window", {-250.0f, 168.0f, 0.0f});
    const Rgb common = At(two, band);
    EXPECT_LT(common.r, common.g - 40) << "the common popup's band is over the consent's text";

    QXPopupUtils::ShowToast(Text(QXPopupUtils::StageLoadErrorTextId), {0.0f, -60.0f, 0.0f}, true);
    // The error opens after the toast, so a stack that simply followed opening order would hide
    // the toast's plate.
    QXPopupUtils::OpenStageLoadErrorPopup(nullptr);
    const eng::Image image = Shoot("en-stack-error-and-toast");
    const Rgb error = At(image, band);
    EXPECT_GT(error.r, error.g + 40) << "the error's band is over the common popup's";
    const Rgb toast = At(image, WorldOf(Type::CommonAutoHide, "Position", {-280.0f, 0.0f, 0.0f}));
    // A sum under 250 means an average below about 84 per channel, which the light parts of a
    // window would exceed.
    EXPECT_LT(toast.r + toast.g + toast.b, 250) << "the toast's dark plate is over the error";

    // A tap beside the windows lands on the topmost catcher, not on what lies under it.
    eng::Object* hit =
        tk::EventSystem::Main()->HitTest(ScreenOf(WorldOf(Type::Error, "Window", {0.0f, -560.0f, 0.0f})));
    ASSERT_NE(hit, nullptr);
    // The toast is drawn above the error but has no catcher, so the tap passes it and reaches the
    // error's Dim.
    EXPECT_EQ(hit, &Part(Type::Error, "Dim"));
}

} // namespace
