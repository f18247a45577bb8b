/*
 * Runs the ad manager with the kinds it makes itself, in place of recording ones, for tests that
 * need real loading, showing and layout. SetUp points the resources at the game's assets, and the
 * manager is made only when a test first calls Manager, Show or LoadAndWait. Paths, screen, banner
 * height and the local client's script are shared by the whole process, so TearDown puts them back
 * before the base fixture takes the world down.
 */
#pragma once

#include "tests/platform_ads/AdsFixture.h"

#include "app/resources/QXResources.h"
#include "engine/core/Screen.h"
#include "engine/io/Paths.h"
#include "platform/ads/QXAdsManager.h"
#include "platform/ads/local/QXLocalAdsClient.h"
#include "platform/ads/local/QXLocalAdsScreen.h"
#include "ui/screen/QXSafeRect.h"

#include <filesystem>
#include <string_view>
#include <vector>

// The ad service as the boot makes it, with the game's templates, over the
// local ad client (or the editor's kinds).
class AdsServiceTest : public AdsFixture {
protected:
    using Result = QXAdsObject::ResultType;
    using Kind = QXAdsObject::AdsType;

    void SetUp() override {
        AdsFixture::SetUp();
        m_OldAssets = eng::Paths::AssetsDir();
        m_OldGenerated = eng::Paths::GeneratedResourcesDir();
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        eng::Paths::SetGeneratedResourcesDir("");
        QXResources::Initialize();
        // The local banner's height follows the density: the screenshot tests find 50 pixels at
        // 160 dpi and 75 at 240.
        eng::Screen::SetDpi(160.0f);
    }
    void TearDown() override {
        // Null when the test never asked for a manager or has already destroyed it. Release comes
        // before Destroy, while the manager still exists.
        if (QXAdsManager* manager = Module::SGT<QXAdsManager>::Instance()) {
            manager->Release();
        }
        Module::SGT<QXAdsManager>::Destroy();
        QXLocalAdsClient::GetScript() = {};
        QXSafeRect::SetBannerHeight(0.0f);
        eng::Screen::Reset();
        QXResources::Release();
        eng::Paths::SetAssetsDir(m_OldAssets);
        eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
        AdsFixture::TearDown();
    }

    // The build platform decides which kinds the manager gets, so a test sets it before the first
    // call. Later calls work on that same manager.
    QXAdsManager& Manager() {
        QXAdsManager* manager = Module::SGT<QXAdsManager>::Create("AdsManager", true);
        return *manager;
    }
    // Shows the kind and notes every answer.
    void Show(Kind kind) {
        Manager().ShowAds(kind, [this](Result result) { m_Answers.push_back(result); });
    }
    // A failed assertion leaves only this helper; the calling test goes on.
    void LoadAndWait(Kind kind) {
        Manager().Load(kind);
        Frames(3);
        ASSERT_TRUE(Manager().IsLoaded(kind));
    }
    // The call's name is tested first, so the first parameter is read only for SetCustomKey calls.
    // Each full match adds one.
    int CustomKeys(std::string_view key, std::string_view value) const {
        int count = 0;
        for (const RecordedCall& call : m_Analytics) {
            count += call.m_Call == "SetCustomKey" && call.m_Name == key && call.m_Params[0].second == value;
        }
        return count;
    }
    static QXLocalAdsScreen* Screen() { return QXLocalAdsClient::Screen(); }

    std::vector<Result> m_Answers;
    std::filesystem::path m_OldAssets;
    std::filesystem::path m_OldGenerated;
};
