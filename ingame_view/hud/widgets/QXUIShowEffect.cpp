/*
 * Plays show and hide clips on one animation player and switches a group of target objects on or
 * off around them. PlayShow and PlayHide start a clip and may arm a delayed hide; Update counts
 * the time and carries that hide out. Awake must have registered the clips first, since PlayClip
 * refuses a clip the player does not hold.
 */
#include "ingame_view/hud/widgets/QXUIShowEffect.h"

#include "app/resources/QXResourceCache.h"
#include "app/time/QXTime.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"

namespace {

std::shared_ptr<eng::AnimationClip> LoadClip(const std::string& path) {
    return path.empty() ? nullptr : QXResourceCache::Load<eng::AnimationClip>(path);
}

} // namespace

void QXUIShowEffect::Describe(eng::Fields& fields) {
    fields("m_Animation", m_Animation);
    fields("m_ShowClip", m_ShowClip);
    fields("m_HideClip", m_HideClip);
    fields("m_HideTarget", m_HideTarget);
    fields("m_SubHideTargetList", m_SubHideTargetList);
    fields("m_HideEvent", m_HideEvent);
}

void QXUIShowEffect::Awake() {
    if (!m_Animation) {
        m_Animation = AddComponent<eng::AnimationPlayer>();
    }
    for (const std::string* path : {&m_ShowClip, &m_HideClip}) {
        if (std::shared_ptr<eng::AnimationClip> clip = LoadClip(*path); clip != nullptr) {
            // The name is copied before the clip pointer is moved away; PlayClip later looks the
            // clip up by this same name.
            const std::string name = clip->Name();
            m_Animation->AddClip(std::move(clip), name);
        }
    }
    m_Animation->Stop();
}

void QXUIShowEffect::Update() {
    // The timer is tested before this frame's time is added. With a length of 0.5 and frames of
    // 0.2, the fourth Update sees 0.6 and hides the group.
    if (m_IsHidePending && m_Timer >= m_HideTime) {
        m_IsHidePending = false;
        SetActiveImmediata(false);
    }
    m_Timer += QXTime::GetDeltaTime();
}

void QXUIShowEffect::PlayShow() {
    // Targets are activated before the pending flag is set, because OnEnable clears that flag.
    SetActiveImmediata(true);
    m_IsHidePending = false;
    m_Timer = 0.0f;
    m_HideTime = 0.0f;
    const float length = PlayClip(m_ShowClip);
    if (length >= 0.0f && m_HideEvent == HideEvent::ShowEnd) {
        m_HideTime = length;
        m_IsHidePending = true;
    }
}

void QXUIShowEffect::PlayHide() {
    m_IsHidePending = false;
    m_Timer = 0.0f;
    m_HideTime = 0.0f;
    const float length = PlayClip(m_HideClip);
    // A negative length means no clip could be played, so nothing would end the wait and the
    // targets are hidden at once. A length of 0 is still a played clip.
    if (length < 0.0f) {
        SetActiveImmediata(false);
        return;
    }
    if (m_HideEvent == HideEvent::HideEnd) {
        m_HideTime = length;
        m_IsHidePending = true;
    }
}

float QXUIShowEffect::PlayClip(const std::string& path) {
    const std::shared_ptr<eng::AnimationClip> clip = LoadClip(path);
    if (!m_Animation || clip == nullptr || !m_Animation->HasClip(clip->Name())) {
        return -1.0f;
    }
    m_Animation->SetDefaultClip(clip->Name());
    m_Animation->Stop();
    m_Animation->Play(clip->Name());
    return m_Animation->Length(clip->Name());
}

void QXUIShowEffect::SetActiveImmediata(bool active) {
    if (m_HideTarget) {
        m_HideTarget->SetActive(active);
    }
    for (const eng::Ref<eng::Object>& target : m_SubHideTargetList) {
        if (target) {
            target->SetActive(active);
        }
    }
}

bool QXUIShowEffect::IsActive() const {
    // The main target alone decides; sub targets are not consulted, and without a main target the
    // answer is false.
    return m_HideTarget && m_HideTarget->ActiveSelf();
}
