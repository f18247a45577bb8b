/*
 * Creates the common background under a parent and tints it through a list of colour tweeners,
 * either at once or as a fade. Both tint methods pass over empty entries in the list.
 */
#include "ui/loading/QXCommonBG.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/TweenColor.h"

QXCommonBG* QXCommonBG::Create(eng::Transform* parent) {
    QXCommonBG* bg = QXPrefabComponent::Instantiate<QXCommonBG>(TemplatePath);
    if (bg == nullptr) {
        return nullptr;
    }
    eng::Object* clone = &bg->GetObject();
    clone->SetActive(true);
    eng::Transform& t = clone->GetTransform();
    // Parented first, then given a zero position, no rotation and a scale of 1, so that it sits
    // exactly on the parent whatever values the template holds.
    t.SetParent(parent, false);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    if (parent != nullptr) {
        clone->SetLayer(parent->GetObject().Layer());
    }
    return bg;
}

void QXCommonBG::Describe(eng::Fields& fields) {
    fields("m_BGContainer", m_BGContainer);
}

void QXCommonBG::SetBGTextureColor(const glm::vec4& color) {
    for (const eng::Ref<tk::TweenColor>& tweener : m_BGContainer) {
        if (tweener) {
            // Switched off first, so that a fade still running does not write over the new colour.
            tweener->SetEnabled(false);
            tweener->SetValue(color);
        }
    }
}

void QXCommonBG::PlayBGTextureColor(const glm::vec4& color, float seconds) {
    for (const eng::Ref<tk::TweenColor>& tweener : m_BGContainer) {
        if (tweener) {
            // The fade starts from the present colour, so one begun in the middle of another goes
            // on from the tint reached so far.
            tweener->m_From = tweener->Value();
            tweener->m_To = color;
            tweener->SetDuration(seconds);
            tweener->SetEnabled(true);
            tweener->PlayForward();
            // Rewinds between the two play calls, so that a tweener that has already run plays
            // from its start.
            tweener->ResetToBeginning();
            tweener->PlayForward();
        }
    }
}
