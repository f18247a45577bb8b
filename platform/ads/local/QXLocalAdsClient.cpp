/*
 * Simulates an ad network with a queue of delayed events and two views made on first use. Post
 * stamps each event with the current frame and Update runs those stamped in an earlier one, so
 * callers get their answer after their own call has returned. The static functions reach the queue
 * and the views through the shared client that Instance returns.
 */
#include "platform/ads/local/QXLocalAdsClient.h"

#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "engine/templates/Instantiate.h"
#include "engine/time/Time.h"
#include "platform/ads/local/QXLocalAdsScreen.h"
#include "platform/ads/local/QXLocalAdsStrip.h"
#include "platform/system/QXSystemInfo.h"

#include <cmath>
#include <utility>

namespace {

constexpr std::string_view kTestSuffix = "-test";

} // namespace

std::string QXLocalAdsClient::PictureOf(std::string_view unitId) {
    // "Banner-test" loses its last five characters and gives "Banner"; a name without the suffix
    // passes unchanged.
    if (IsTestUnit(unitId)) {
        unitId.remove_suffix(kTestSuffix.size());
    }
    return std::string(unitId);
}

bool QXLocalAdsClient::IsTestUnit(std::string_view unitId) {
    return unitId.ends_with(kTestSuffix);
}

float QXLocalAdsClient::ToPixels(int units) {
    // With a scale of 1.25, 50 units make 62.5, which rounds up to 63 pixels.
    return std::round(static_cast<float>(units) * QXSystemInfo::GetDpiScale());
}

QXLocalAdsClient::Script& QXLocalAdsClient::GetScript() {
    static Script script;
    return script;
}

QXLocalAdsClient* QXLocalAdsClient::Instance() {
    return Module::SGT<QXLocalAdsClient>::Create("LocalAdsClient", true);
}

void QXLocalAdsClient::Initialize(std::function<void()> onInitialized) {
    Instance();
    if (onInitialized) {
        Post(std::move(onInitialized));
    }
}

void QXLocalAdsClient::Post(std::function<void()> event) {
    if (QXLocalAdsClient* client = Instance()) {
        client->m_Events.push_back({eng::Time::FrameCount(), std::move(event)});
    }
}

void QXLocalAdsClient::Update() {
    // Events may post more; those wait for the next frame.
    const std::int64_t frame = eng::Time::FrameCount();
    std::vector<Event> due;
    std::vector<Event> waiting;
    // An event stamped 100 waits during frame 100 and runs from frame 101 on; both lists keep the
    // order of posting.
    for (Event& event : m_Events) {
        (event.m_Frame < frame ? due : waiting).push_back(std::move(event));
    }
    // The queue is replaced before an event runs, because a Post from inside one appends to
    // m_Events and would be lost if the assignment came later.
    m_Events = std::move(waiting);
    for (Event& event : due) {
        event.m_Run();
    }
}

template <typename T> T* QXLocalAdsClient::View(eng::Ref<T>& held, const char* path) {
    if (T* view = held.Get(); view != nullptr) {
        return view;
    }
    eng::Object* clone = eng::Instantiate(path, &GetObject());
    T* view = clone != nullptr ? clone->GetComponent<T>() : nullptr;
    // A clone without the wanted component is destroyed so that it does not linger under the
    // client; the reference stays empty, and the next call tries again.
    if (clone != nullptr && view == nullptr) {
        eng::DestroyNow(clone);
    }
    if (view != nullptr) {
        clone->SetActive(false);
    }
    held = eng::Ref<T>(view);
    return view;
}

QXLocalAdsScreen* QXLocalAdsClient::Screen() {
    QXLocalAdsClient* client = Instance();
    return client != nullptr ? client->View(client->m_Screen, ScreenTemplatePath) : nullptr;
}

QXLocalAdsStrip* QXLocalAdsClient::Strip() {
    QXLocalAdsClient* client = Instance();
    return client != nullptr ? client->View(client->m_Strip, StripTemplatePath) : nullptr;
}
