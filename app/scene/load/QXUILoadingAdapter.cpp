/*
 * Forwards the load process's calls to the game's loading screen, testing the reference first so
 * that a call made after the screen is gone does nothing. Create builds the screen before the
 * adapter, which takes the screen at construction.
 */
#include "app/scene/load/QXUILoadingAdapter.h"

#include "engine/core/Object.h"

IQXUILoading* QXUILoadingAdapter::Create() {
    QXUILoading* screen = QXUILoading::Create();
    // The screen's object holds the added component, so the returned pointer is not the caller's
    // to delete.
    return screen != nullptr ? screen->GetObject().AddComponent<QXUILoadingAdapter>(screen) : nullptr;
}

void QXUILoadingAdapter::SetLoadingTypeLogo() {
    if (m_Screen) {
        // The type is fixed here, which keeps QXLoadingGroupType out of the interface.
        m_Screen->SetLoadingType(QXLoadingGroupType::Logo);
    }
}

void QXUILoadingAdapter::SetActive(bool active) {
    if (m_Screen) {
        m_Screen->SetActive(active);
    }
}

void QXUILoadingAdapter::ResetWidgetAlpha() {
    if (m_Screen) {
        m_Screen->ResetWidgetAlpha();
    }
}

void QXUILoadingAdapter::SetRuntimeLoadingActive(bool active) {
    if (m_Screen) {
        m_Screen->SetRuntimeLoadingActive(active);
    }
}

void QXUILoadingAdapter::SetPreLoadingActive(bool active) {
    if (m_Screen) {
        m_Screen->SetPreLoadingActive(active);
    }
}

void QXUILoadingAdapter::ShowPreLoading() {
    if (m_Screen) {
        m_Screen->ShowPreLoading();
    }
}

void QXUILoadingAdapter::HidePreLoading() {
    if (m_Screen) {
        m_Screen->HidePreLoading();
    }
}

void QXUILoadingAdapter::DestroyIntroLoadingObject() {
    if (m_Screen) {
        m_Screen->DestroyIntroLoadingObject();
    }
}

void QXUILoadingAdapter::SetActiveIntroBGGroup(bool active) {
    if (m_Screen) {
        m_Screen->SetActiveIntroBGGroup(active);
    }
}
