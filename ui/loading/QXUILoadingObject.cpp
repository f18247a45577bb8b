/*
 * Drives the widgets of one loading visual: its clips, progress bar, intro background and version
 * line. Awake runs InitUI, which clears the bar and writes the version text, and later calls go
 * through the small helpers Play, Length and SetProgressActive. Each bound reference may be empty,
 * in which case the call is skipped or returns false or zero.
 */
#include "ui/loading/QXUILoadingObject.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "platform/system/QXSystemInfo.h"
#include "toolkit/core/Widget.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/ProgressBar.h"

#include <algorithm>

void QXUILoadingObject::Describe(eng::Fields& fields) {
    fields("m_HideAnimationName", m_HideAnimationName);
    fields("m_ShowAnimationName", m_ShowAnimationName);
    fields("m_Animation", m_Animation);
    fields("m_LoadProgressBar", m_LoadProgressBar);
    fields("m_IntroBGGroup", m_IntroBGGroup);
    fields("m_VersionLabel", m_VersionLabel);
}

void QXUILoadingObject::SetActive(bool active) {
    // Compares with the object's own flag, so asking for the state it already has does not reach
    // the engine again.
    if (GetObject().ActiveSelf() != active) {
        GetObject().SetActive(active);
    }
}

void QXUILoadingObject::InitUI() {
    if (m_LoadProgressBar) {
        m_LoadProgressBar->SetValue(0.0f);
        // The bar's foreground and background start fully transparent. The SetLoadingProgress call
        // at the end activates the bar's object but does not touch these alphas, and no other
        // method here raises them.
        if (m_LoadProgressBar->m_Foreground) {
            m_LoadProgressBar->m_Foreground->SetAlpha(0.0f);
        }
        if (tk::Widget* back = m_LoadProgressBar->GetComponent<tk::Widget>(); back != nullptr) {
            back->SetAlpha(0.0f);
        }
    }
    if (m_VersionLabel) {
        std::string text = "version ";
        text += QXSystemInfo::GetApplicationVersion();
        m_VersionLabel->SetText(std::move(text));
    }
    SetLoadingProgress(0.0f);
}

// The result tells only that a player is bound, not that it knows a clip of this name.
bool QXUILoadingObject::Play(const std::string& name) {
    if (!m_Animation) {
        return false;
    }
    m_Animation->Play(name);
    return true;
}

// A missing player gives a length of zero, matching the false from Play, so a wait based on it
// ends at once.
float QXUILoadingObject::Length(const std::string& name) const {
    return m_Animation ? m_Animation->Length(name) : 0.0f;
}

bool QXUILoadingObject::PlayShowAnimation() {
    return Play(m_ShowAnimationName);
}

bool QXUILoadingObject::PlayHideAnimation() {
    return Play(m_HideAnimationName);
}

float QXUILoadingObject::GetShowAnimationDuration() const {
    return Length(m_ShowAnimationName);
}

float QXUILoadingObject::GetHideAnimationDuration() const {
    return Length(m_HideAnimationName);
}

void QXUILoadingObject::SetProgressActive(bool active) {
    if (m_LoadProgressBar) {
        m_LoadProgressBar->GetObject().SetActive(active);
    }
}

void QXUILoadingObject::ShowLoadingProgress() {
    SetProgressActive(true);
}

void QXUILoadingObject::HideLoadingProgress() {
    SetProgressActive(false);
}

// Values are held to the range 0 to 1: 1.7 becomes 1 and -0.2 becomes 0.
void QXUILoadingObject::SetLoadingProgress(float value) {
    // Each report switches the bar back on, so HideLoadingProgress lasts only until the next value
    // arrives.
    SetProgressActive(true);
    if (m_LoadProgressBar) {
        // NaN from a broken count reads as nothing loaded yet.
        m_LoadProgressBar->SetValue(value >= 0.0f ? std::min(value, 1.0f) : 0.0f);
    }
}

void QXUILoadingObject::SetActiveIntroBGGroup(bool active) {
    if (m_IntroBGGroup) {
        m_IntroBGGroup->SetActive(active);
    }
}
