#include "ui/loading/QXUITitle.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"

#include <string>

VORLA_COMPONENT(QXUITitle);

QXUITitle* QXUITitle::Create(eng::Transform* parent) {
    eng::Object* clone = eng::Instantiate(TemplatePath);
    QXUITitle* title = clone != nullptr ? clone->GetComponent<QXUITitle>() : nullptr;
    if (title == nullptr) {
        std::string text = "title: no QXUITitle in the template \"";
        text += TemplatePath;
        text += "\"";
        eng::Log::Error(text);
        if (clone != nullptr) {
            eng::Destroy(clone);
        }
        return nullptr;
    }
    clone->SetKeepAcrossScenes(true);
    clone->SetActive(true);
    title->SetParent(parent);
    if (parent != nullptr) {
        clone->SetLayer(parent->GetObject().Layer());
    }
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
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

void QXUITitle::ResetAnimInfo() {
    for (const eng::Ref<eng::Object>& part : m_AnimResetTransformContainer) {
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
