#include "platform/ads/QXAds_Editor.h"

#include "app/input/QXInputLocker.h"
#include "app/resources/QXResources.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"

namespace {

constexpr const char* kLock = "EditorAdsShow";

} // namespace

void QXAds_Editor::ShowNow() {
    if (!m_Instance) {
        if (const auto source = QXResources::Load<eng::ObjectTemplate>(TemplatePath)) {
            eng::Object* clone = eng::Instantiate(*source);
            Module::Utils::QXTransform::AttachChild(&GetTransform(), &clone->GetTransform());
            m_Instance = eng::Ref<eng::Object>(clone);
        }
    }
    if (m_Instance) {
        m_Instance->SetActive(false);
    }
    StartTask(Show());
}

eng::Task QXAds_Editor::Show() {
    if (m_Instance) {
        m_Instance->SetActive(true);
    }
    QXInputLocker::DirectLockShared(kLock);
    co_await eng::Seconds(ShowSeconds);
    QXInputLocker::DirectUnLockShared(kLock);
    // Checked again after the wait, since OnRelease may have dropped the instance meanwhile.
    if (m_Instance) {
        m_Instance->SetActive(false);
    }
    m_Loaded = false;
    PostResult(ResultType::Finished);
}
