#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QXLocalAdsScreen;
class QXLocalAdsStrip;

// The ad network of a phone, played on this machine: banners are a strip at
// the bottom of the screen, full-screen ads a placeholder picture that runs
// for some seconds and has a close button. Like the network it answers on a
// later frame; tests script what it answers.
class QXLocalAdsClient : public eng::Component {
public:
    // What the network does; the defaults are a network that works.
    struct Script {
        bool m_LoadFails = false;
        // A full-screen show throws, as a broken client does.
        bool m_ShowThrows = false;
        // A rewarded show fails with this message when it is not empty.
        std::string m_ShowFailure;
        // How long a full-screen placeholder runs before it closes by itself.
        float m_ShowSeconds = 5.0f;
    };

    static constexpr const char* ScreenTemplatePath = "Prefab/UI/Common/UI Root Local Ads";
    static constexpr const char* StripTemplatePath = "Prefab/UI/Common/UI Root Local AdsBanner";

    // Makes the client once; the completion comes on a later frame.
    static void Initialize(std::function<void()> onInitialized);
    static void SetAppVolume(float volume) { ms_AppVolume = volume; }
    static float AppVolume() { return ms_AppVolume; }
    static Script& GetScript();

    // Runs the event on a frame after this one.
    static void Post(std::function<void()> event);
    // The one full-screen placeholder and the one strip, made on first use;
    // none when their templates do not load.
    static QXLocalAdsScreen* Screen();
    static QXLocalAdsStrip* Strip();

    // A unit names the picture that stands in for its ads; a test unit, whose
    // name ends in "-test", has its pictures marked as tests.
    static std::string PictureOf(std::string_view unitId);
    static bool IsTestUnit(std::string_view unitId);
    // Density-independent units in whole screen pixels, at the screen's density now.
    static float ToPixels(int units);

    void Update() override;

private:
    struct Event {
        std::int64_t m_Frame = 0;
        std::function<void()> m_Run;
    };

    static QXLocalAdsClient* Instance();
    template <typename T> T* View(eng::Ref<T>& held, const char* path);

    std::vector<Event> m_Events;
    eng::Ref<QXLocalAdsScreen> m_Screen;
    eng::Ref<QXLocalAdsStrip> m_Strip;

    static inline float ms_AppVolume = 1.0f;
};
