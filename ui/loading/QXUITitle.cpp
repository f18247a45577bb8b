/*
 * Creates the title banner from its template, places it under a parent and replays its clip.
 * Create registers the result as the shared instance; for a replay, ResetAnimInfo comes before
 * PlayTitleAnimation.
 */
#include "ui/loading/QXUITitle.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"

QXUITitle* QXUITitle::Create(eng::Transform* parent) {
    QXUITitle* title = QXPrefabComponent::Instantiate<QXUITitle>(TemplatePath);
    if (title == nullptr) {
        return nullptr;
    }
    eng::Object* clone = &title->GetObject();
    clone->SetKeepAcrossScenes(true);
    clone->SetActive(true);
    title->SetParent(parent);
    // Without a parent there is no layer to copy, so the banner keeps the one from its template.
    if (parent != nullptr) {
        clone->SetLayer(parent->GetObject().Layer());
    }
    // Stored last, so Get hands out this banner only once it is parented and on its layer.
    ms_Instance = title;
    return title;
}

void QXUITitle::Describe(eng::Fields& fields) {
    fields("m_AnimResetTransformContainer", m_AnimResetTransformContainer);
    fields("m_Animation", m_Animation);
}

void QXUITitle::SetActive(bool active) {
    GetObject().SetActive(active);
}

void QXUITitle::SetParent(eng::Transform* parent) {
    eng::Transform& t = GetTransform();
    t.SetParent(parent, false);
    // Local values are written after the parent change, which puts the banner at the parent's
    // origin, unrotated and at unit scale.
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

void QXUITitle::ResetAnimInfo() {
    for (const eng::Ref<eng::Object>& part : m_AnimResetTransformContainer) {
        // Empty entries in the list are passed over.
        if (part) {
            eng::Transform& t = part->GetTransform();
            t.SetLocalPosition(glm::vec3(0.0f));
            t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            t.SetLocalScale(glm::vec3(1.0f));
        }
    }
}

void QXUITitle::PlayTitleAnimation() {
    if (m_Animation) {
        m_Animation->Play();
    }
}
