/*
 * Runs the life of one tile look: set-up, reset for reuse, clip playback, depth changes and the
 * active flag. Initialzie comes first and ends with the same three steps that ResetInfo repeats on
 * reuse, so a fresh look and a reused one start alike. The player and the depth controller are
 * optional; without them the calls that need them do nothing or answer 0.
 */
#include "ingame_view/block/QXUIBlockObject.h"

#include "app/single/utils/QXTransform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "ingame_view/block/warning/QXUIWidgetDepthController.h"

void QXUIBlockObject::Describe(eng::Fields& fields) {
    fields("m_Animation", m_Animation);
    fields("m_AnimationTransformContainer", m_AnimationTransformContainer);
    fields("m_WidgetDepthController", m_WidgetDepthController);
}

// Switching the object directly would leave m_IsActive stale, and the manager picks the looks to
// work on by that flag.
void QXUIBlockObject::SetActive(bool active) {
    m_IsActive = active;
    GetObject().SetActive(active);
}

void QXUIBlockObject::SetParent(eng::Object* parent) {
    if (parent != nullptr) {
        Module::Utils::QXTransform::AttachChild(&parent->GetTransform(), &GetTransform());
    }
}

bool QXUIBlockObject::Initialzie() {
    const bool initialized = OnInitialize();
    OnCreateSubObject();
    // Runs after OnCreateSubObject so that the parts made there already exist when the list is
    // calculated.
    if (QXUIWidgetDepthController* depth = m_WidgetDepthController.Get()) {
        depth->CalcWidgetList();
    }
    StopAnim();
    OnDeactiveGrayMode();
    OnResetInfo();
    return initialized;
}

void QXUIBlockObject::ResetInfo() {
    StopAnim();
    OnDeactiveGrayMode();
    OnResetInfo();
}

void QXUIBlockObject::PlayAnimation(std::string_view clipName, float speed, bool restart) {
    eng::AnimationPlayer* player = m_Animation.Get();
    if (player == nullptr) {
        return;
    }
    // Without restart, an empty or unknown name returns further down with the current clip left
    // alone.
    if (restart) {
        player->Stop();
        player->SetEnabled(false);
    }
    if (clipName.empty()) {
        return;
    }
    if (!player->HasClip(clipName)) {
        if (restart) {
            OnResetAnimInfo();
        }
        return;
    }
    // Both a restart and StopAnim leave the player disabled, so it has to be enabled again before
    // Play.
    if (!player->Enabled()) {
        player->SetEnabled(true);
    }
    player->SetSpeed(clipName, speed);
    player->Play(clipName);
    player->Sample();
}

float QXUIBlockObject::GetAnimationLength(std::string_view clipName) const {
    const eng::AnimationPlayer* player = m_Animation.Get();
    return player != nullptr ? player->Length(clipName) : 0.0f;
}

void QXUIBlockObject::StopAnim() {
    eng::AnimationPlayer* player = m_Animation.Get();
    if (player == nullptr) {
        return;
    }
    player->Stop();
    player->SetEnabled(false);
    Module::Utils::QXTransform::ResetLocal(&player->GetTransform());
    for (const eng::Ref<eng::Object>& animated : m_AnimationTransformContainer) {
        if (animated) {
            Module::Utils::QXTransform::ResetLocal(&animated->GetTransform());
        }
    }
}

void QXUIBlockObject::ModSpriteDepth(int delta) {
    if (QXUIWidgetDepthController* depth = m_WidgetDepthController.Get()) {
        depth->ModDepth(delta);
    }
}

void QXUIBlockObject::ResetSpriteDepth() {
    if (QXUIWidgetDepthController* depth = m_WidgetDepthController.Get()) {
        depth->ResetDepth();
    }
}
