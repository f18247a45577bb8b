/*
 * Creates an engine object that carries the ad component of a kind, chosen by build platform.
 * Create rejects values that are no kind, lets AddKind pick the component, and then attaches the
 * object to the parent. StartClient is separate from this and acts on the desktop platform only.
 */
#include "platform/ads/QXAdsFactory.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "platform/ads/QXAds_Banner.h"
#include "platform/ads/QXAds_Editor.h"
#include "platform/ads/QXAds_EditorBanner.h"
#include "platform/ads/QXAds_Interstitial.h"
#include "platform/ads/QXAds_Rewarded.h"
#include "platform/ads/local/QXLocalAdsClient.h"
#include "platform/system/QXSystemInfo.h"

#include <string>

namespace {

constexpr float kClientVolume = 0.2f;

QXAdsObject* AddKind(eng::Object& object, QXAdsObject::AdsType type) {
    // Only the editor gets imitations, and there the interstitial and the rewarded ad share one
    // class.
    const bool editor = QXSystemInfo::GetBuildPlatform() == QXBuildPlatform::Editor;
    switch (type) {
    case QXAdsObject::AdsType::Banner:
        // The two branches yield pointers to different classes, so one is cast to the base to give
        // the conditional a single type.
        return editor ? static_cast<QXAdsObject*>(object.AddComponent<QXAds_EditorBanner>())
                      : object.AddComponent<QXAds_Banner>();
    case QXAdsObject::AdsType::AdMobInterstitial:
        return editor ? static_cast<QXAdsObject*>(object.AddComponent<QXAds_Editor>())
                      : object.AddComponent<QXAds_Interstitial>();
    case QXAdsObject::AdsType::AdMobReward:
        return editor ? static_cast<QXAdsObject*>(object.AddComponent<QXAds_Editor>())
                      : object.AddComponent<QXAds_Rewarded>();
    case QXAdsObject::AdsType::MaxCount:
        break;
    }
    return nullptr;
}

} // namespace

QXAdsObject* QXAdsFactory::Create(QXAdsObject::AdsType type, eng::Object* parent) {
    // Tested before the object is made, so a rejected value leaves no empty object behind.
    if (type < QXAdsObject::AdsType::Banner || type >= QXAdsObject::AdsType::MaxCount) {
        return nullptr;
    }
    eng::Object* object = eng::Object::Create(std::string(QXAdsObject::ToName(type)));
    QXAdsObject* ads = AddKind(*object, type);
    // A null parent is allowed and leaves the new object unattached.
    if (parent != nullptr) {
        Module::Utils::QXTransform::AttachChild(&parent->GetTransform(), &object->GetTransform());
    }
    return ads;
}

void QXAdsFactory::StartClient() {
    if (QXSystemInfo::GetBuildPlatform() == QXBuildPlatform::Desktop) {
        QXLocalAdsClient::Initialize([] {});
        QXLocalAdsClient::SetAppVolume(kClientVolume);
    }
}
