/*
 * Sets up what the ad rules need around them and turns what they do into plain lists a test can
 * compare. SetUp puts the store and the input locker into their global slots, forces the device
 * online and hooks the popups; from then on reports land in m_Analytics, toast texts in m_Toasts
 * and other popup requests in m_Questions. A test moves the game on with Frames or Seconds, so an
 * answer due on a later frame waits until one of them runs. Derived fixtures call this SetUp
 * before their own work and this TearDown after it.
 */
#pragma once

#include "app/input/QXInputLocker.h"
#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "meta/save/QXLocalDB.h"
#include "platform/ads/QXAdsLogic.h"
#include "platform/ads/QXAdsManager.h"
#include "platform/device/QXOnlineChecker.h"
#include "platform/system/QXSystemInfo.h"
#include "screens/popup/QXPopup_CommonAutoHide.h"
#include "tests/platform_analytics/RecordingAnalytics.h"
#include "tests/screens_popup/RecordingPopups.h"
#include "tests/support/TempDataDir.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A store with a player past the level where interstitials start, an online
// device, an input locker, analytics that keep their calls, popups that keep
// the toasts' texts, and frames of a tenth of a second.
class AdsFixture : public TempDataDirTest {
protected:
    // Seconds divides by this and rounds to the nearest frame: 2.8 s gives 28 frames, where
    // cutting the quotient off could give 27 through floating-point error.
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
        RecordingAnalytics::Install(&m_Analytics);
        QXOnlineChecker::SetForced(true);
        m_Db.Initialize();
        m_Db.Load();
        // AdsLogicTest's table gets no stage interstitial at level 7 and one at level 8, so this
        // is the lowest level that shows it.
        m_Db.Account().m_BestClearNormalFieldLevel = 8;
        Module::SGT<QXLocalDB>::Set(&m_Db);
        m_Locker = eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>();
        Module::SGT<QXInputLocker>::Set(m_Locker);
        // Each id becomes its own text, so a test can tell which toast came by its number: id
        // 605442 reads "text 605442".
        QXTextLookup::SetSource(
            [](uint32_t id) -> std::optional<std::string> { return "text " + std::to_string(id); });
        m_Popups = std::make_unique<RecordingPopups>();
        m_Popups->m_Heard = [this](const std::shared_ptr<QXPopupData>& request) {
            if (const auto* toast = dynamic_cast<QXPopup_CommonAutoHide::Data*>(request.get())) {
                m_Toasts.push_back(toast->Text);
            } else {
                // The request itself is kept, not just a note of it, so that a test can answer it
                // later with InvokeConfirm or InvokeCancel.
                m_Questions.push_back(request);
            }
        };
    }
    void TearDown() override {
        m_Popups.reset();
        QXTextLookup::SetSource(nullptr);
        // The slots point at m_Db and at a component in the world, so both are emptied before the
        // world is reset and the store goes.
        Module::SGT<QXInputLocker>::Clear();
        Module::SGT<QXLocalDB>::Clear();
        eng::World::Get().Reset();
        QXOnlineChecker::SetForced(std::nullopt);
        QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Desktop);
        QXAnalytics::Release();
        TempDataDirTest::TearDown();
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(kFrame);
        }
    }
    // Frames for that many seconds of game time.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // The result repeats the name once per match, so its size is the number of such events.
    std::vector<std::string> Events(std::string_view name) const {
        std::vector<std::string> found;
        for (const RecordedCall& call : m_Analytics) {
            if (call.m_Call == "LogEvent" && call.m_Name == name) {
                found.push_back(call.m_Name);
            }
        }
        return found;
    }
    // Null when no such event was logged. The pointer goes into m_Analytics, so it holds only
    // until the next call is recorded or the list is cleared.
    const RecordedCall* LastEvent(std::string_view name) const {
        for (auto it = m_Analytics.rbegin(); it != m_Analytics.rend(); ++it) {
            if (it->m_Call == "LogEvent" && it->m_Name == name) {
                return &*it;
            }
        }
        return nullptr;
    }

    QXLocalDB m_Db;
    QXInputLocker* m_Locker = nullptr;
    std::vector<RecordedCall> m_Analytics;
    std::vector<std::string> m_Toasts;
    // Every popup but the toasts.
    std::vector<std::shared_ptr<QXPopupData>> m_Questions;
    std::unique_ptr<RecordingPopups> m_Popups;
};
