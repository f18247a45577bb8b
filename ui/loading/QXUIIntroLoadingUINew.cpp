/*
 * Keeps a single intro loading screen, reachable through ms_Instance, and drives its bar and fade.
 * Create returns the existing screen or makes one that outlives scene changes, so it stays until
 * Destroy removes it. Progress arrives as a done count out of a total.
 */
#include "ui/loading/QXUIIntroLoadingUINew.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/ProgressBar.h"

#include <algorithm>

QXUIIntroLoadingUINew* QXUIIntroLoadingUINew::Create() {
    if (ms_Instance) {
        return ms_Instance.Get();
    }
    QXUIIntroLoadingUINew* intro =
        QXPrefabComponent::InstantiateResource<QXUIIntroLoadingUINew>(TemplatePath);
    if (intro == nullptr) {
        return nullptr;
    }
    // A later scene load would otherwise take the screen away while it still reports progress.
    intro->GetObject().SetKeepAcrossScenes(true);
    ms_Instance = intro;
    return intro;
}

void QXUIIntroLoadingUINew::Destroy() {
    if (QXUIIntroLoadingUINew* intro = ms_Instance.Get(); intro != nullptr) {
        eng::Destroy(&intro->GetObject());
    }
    // Clears the reference at once, so that the next Create builds a new screen.
    ms_Instance.Reset();
}

void QXUIIntroLoadingUINew::Describe(eng::Fields& fields) {
    fields("m_LoadProgressBar", m_LoadProgressBar);
    fields("m_FadeAnimation", m_FadeAnimation);
}

void QXUIIntroLoadingUINew::Awake() {
    if (m_FadeAnimation) {
        m_FadeAnimation->SetValue(1.0f);
    }
    if (m_LoadProgressBar) {
        m_LoadProgressBar->SetValue(0.0f);
        m_LoadProgressBar->GetObject().SetActive(true);
    }
}

void QXUIIntroLoadingUINew::PlayFadeAnimation() {
    // The flag is set only when there is a tweener to play and is not cleared again, so further
    // calls do nothing for this instance.
    if (m_FadePlayed || !m_FadeAnimation) {
        return;
    }
    m_FadePlayed = true;
    m_FadeAnimation->PlayForward();
    m_FadeAnimation->ResetToBeginning();
    m_FadeAnimation->PlayForward();
}

void QXUIIntroLoadingUINew::OnLoadProgress(int total, int done) {
    if (!m_LoadProgressBar) {
        return;
    }
    m_LoadProgressBar->GetObject().SetActive(true);
    // Nothing to load is a finished load; a count below zero is none done.
    const float value =
        total > 0 ? static_cast<float>(std::clamp(done, 0, total)) / static_cast<float>(total) : 1.0f;
    m_LoadProgressBar->SetValue(value);
}

void QXUIIntroLoadingUINew::SetActive(bool active) {
    GetObject().SetActive(active);
}
