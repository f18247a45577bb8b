/*
 * Builds the UI root from its template and answers static fade and resolution calls through the
 * single stored instance. Until Create has succeeded those calls fall back to neutral results: a
 * fade-in callback runs at once, the height ratio is 1 and the gap is 0. The resizers read the gap
 * on each update, so they follow a change in the toolkit root's active height.
 */
#include "ui/root/QXUIRoot.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/UICamera.h"
#include "ui/root/QXUIFade.h"

#include <algorithm>
#include <utility>

QXUIRoot* QXUIRoot::Create() {
    QXUIRoot* root = QXPrefabComponent::InstantiateResource<QXUIRoot>(TemplatePath);
    if (root == nullptr) {
        return nullptr;
    }
    root->GetObject().SetName(ObjectName);
    // Stored after the clone has succeeded, so a failed Create leaves an earlier instance in
    // place.
    ms_Instance = root;
    return root;
}

void QXUIRoot::FadeIn(int fadeType, std::function<void()> callback) {
    QXUIRoot* root = Get();
    QXUIFade* fade = root != nullptr ? root->m_UIFade.Get() : nullptr;
    if (fade == nullptr) {
        // Run here because without a cover nothing else would call it.
        if (callback) {
            callback();
        }
        return;
    }
    fade->FadeIn(fadeType, std::move(callback));
}

void QXUIRoot::FadeOut(int fadeType) {
    QXUIRoot* root = Get();
    if (QXUIFade* fade = root != nullptr ? root->m_UIFade.Get() : nullptr; fade != nullptr) {
        fade->FadeOut(fadeType);
    }
}

float QXUIRoot::GetResolutionHeightMulFactor() {
    QXUIRoot* root = Get();
    const tk::Root* ui = root != nullptr ? root->m_UIRoot.Get() : nullptr;
    if (ui == nullptr || ui->ManualHeight() <= 0) {
        return 1.0f;
    }
    const int manual = ui->ManualHeight();
    // 1560 active over 1280 manual gives 1.21875; a screen shorter than the design, such as 1200,
    // counts as 1.
    return static_cast<float>(std::max(manual, ui->ActiveHeight())) / static_cast<float>(manual);
}

float QXUIRoot::GetResolutionHeightGap() {
    QXUIRoot* root = Get();
    const tk::Root* ui = root != nullptr ? root->m_UIRoot.Get() : nullptr;
    if (ui == nullptr) {
        return 0.0f;
    }
    const int manual = ui->ManualHeight();
    // 1560 active less 1280 manual gives 280; the max keeps the gap from going negative.
    return static_cast<float>(std::max(manual, ui->ActiveHeight()) - manual);
}

void QXUIRoot::Describe(eng::Fields& fields) {
    fields("m_LocalPosition", m_LocalPosition);
    fields("m_UIRoot", m_UIRoot);
    fields("m_UICamera", m_UICamera);
    fields("m_UIParent", m_UIParent);
    fields("m_TitleParent", m_TitleParent);
    fields("m_FieldParent", m_FieldParent);
    fields("m_IngameParent", m_IngameParent);
    fields("m_PopupParent", m_PopupParent);
    fields("m_TutorialParent", m_TutorialParent);
    fields("m_CacheParent", m_CacheParent);
    fields("m_UIFade", m_UIFade);
    fields("m_ViewPortTopLeft", m_ViewPortTopLeft);
    fields("m_ViewPortBottomRight", m_ViewPortBottomRight);
}

void QXUIRoot::Start() {
    GetTransform().SetLocalPosition(m_LocalPosition);
}

eng::Transform* QXUIRoot::Parent(const eng::Ref<eng::Object>& object) {
    return object ? &object->GetTransform() : nullptr;
}
