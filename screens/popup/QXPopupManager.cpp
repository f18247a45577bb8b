/*
 * Opens, refreshes and closes popups through a registry with one entry per type. A request passes
 * the checks in OpenPopup, is handed to its popup by SetData and displayed by Show; a missing
 * popup is made first by CreatePopup. Each popup gets OnPopupClosed as its listener, so a close
 * takes it off m_OpenList whoever started it. SetPopupRoot has to succeed before popups can be
 * opened or created.
 */
#include "screens/popup/QXPopupManager.h"

#include "app/debug/QXDebug.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "screens/popup/QXPopupData.h"
#include "screens/popup/QXPopupObject.h"

#include <algorithm>
#include <string>

namespace {

void LogRefused(QXPopupType type, const char* why) {
    std::string line = "popup ";
    line += std::to_string(static_cast<int>(type));
    line += " not opened: ";
    line += why;
    QXDebug::LogError(line);
}

} // namespace

QXPopupManager::QXPopupManager() {
    m_OpenList.reserve(8);
    m_Registry.reserve(64);
}

QXPopupManager::~QXPopupManager() {
    Release();
}

bool QXPopupManager::Initialize() {
    if (!m_IsInitialized) {
        m_IsInitialized = true;
        // The manager that initialised last is the one Instance returns.
        ms_Instance = this;
    }
    return true;
}

void QXPopupManager::Release() {
    if (!m_IsInitialized) {
        return;
    }
    // Another manager may have initialised since, and its place must not be cleared.
    if (ms_Instance == this) {
        ms_Instance = nullptr;
    }
    m_PopupRoot.Reset();
    for (const Entry& entry : m_Registry) {
        // DoInit only reports whether the popup is initialised; it starts nothing.
        if (QXPopupObject* popup = entry.second.Get(); popup != nullptr && popup->DoInit()) {
            popup->Release();
        }
    }
    m_Registry.clear();
    m_OpenList.clear();
    m_IsInitialized = false;
}

bool QXPopupManager::SetPopupRoot(eng::Transform* root) {
    if (root == nullptr) {
        return false;
    }
    m_PopupRoot = &root->GetObject();
    return true;
}

bool QXPopupManager::OpenPopup(std::shared_ptr<QXPopupData> request) {
    if (!request || request->PopupType == QXPopupType::None) {
        LogRefused(QXPopupType::None, "no request");
        return false;
    }
    const QXPopupType type = request->PopupType;
    if (!m_PopupRoot) {
        LogRefused(type, "no popup root");
        return false;
    }
    // A popup found here is initialised again if need be, since it may have been released or
    // registered by a caller. For one that is ready, Initialize returns true at once.
    QXPopupObject* popup = GetPopup(type);
    if (popup == nullptr) {
        if (!CreatePopup(type)) {
            return false;
        }
        // CreatePopup has registered the new popup, so this lookup finds it.
        popup = GetPopup(type);
    } else if (!InitializePopup(*popup)) {
        LogRefused(type, "the popup does not initialise");
        return false;
    }
    // Tested before anything changes, so a wrong request leaves a visible popup as it was.
    if (!popup->IsValidRequest(request.get())) {
        LogRefused(type, "the request is not the popup's own");
        return false;
    }
    // A close still under way would hide the popup again and answer the new
    // request; it ends now, with its own answer.
    popup->FinishPendingClose();
    // Read after the pending close has ended. That close took the popup off the open list while it
    // was still visible; now it is hidden, so it is listed again and plays its opening animation.
    const bool wasShown = popup->IsShow();
    popup->SetData(std::move(request));
    if (!wasShown) {
        // Listed before Show, so the kind's OnShow already finds the popup counted as open; a
        // refusal takes it off again.
        AddOpen(popup);
    }
    if (!popup->Show()) {
        RemoveOpen(popup);
        LogRefused(type, "the popup refused the request");
        return false;
    }
    // A popup that was visible already only takes the new request, without a second opening
    // animation.
    if (!wasShown) {
        popup->PlayShowAnimation();
    }
    return true;
}

bool QXPopupManager::CreatePopup(QXPopupType type) {
    if (!m_PopupRoot) {
        LogRefused(type, "no popup root");
        return false;
    }
    if (m_Factory.GetTemplatePath(type).empty()) {
        LogRefused(type, "the type has no template");
        return false;
    }
    // The factory logs a template that does not load or lacks its popup.
    QXPopupObject* popup = m_Factory.Create(type);
    if (popup == nullptr) {
        return false;
    }
    Module::Utils::QXTransform::AttachChild(&m_PopupRoot->GetTransform(), &popup->GetTransform());
    // Inactive until Show, so IsShow is false and the first opening counts as a new one.
    popup->GetObject().SetActive(false);
    // Registered before it initialises: if that fails, the object is kept and the next OpenPopup
    // tries again.
    Register(type, popup);
    if (!InitializePopup(*popup)) {
        LogRefused(type, "the popup does not initialise");
        return false;
    }
    return true;
}

bool QXPopupManager::InitializePopup(QXPopupObject& popup) {
    // The listener captures this manager, so Release has each initialised popup drop it.
    return popup.Initialize([this](QXPopupObject& closed) { OnPopupClosed(closed); });
}

bool QXPopupManager::HasPopup(QXPopupType type) const {
    return GetPopup(type) != nullptr;
}

bool QXPopupManager::Register(QXPopupType type, QXPopupObject* popup) {
    if (popup == nullptr) {
        return false;
    }
    const auto it = std::find_if(m_Registry.begin(), m_Registry.end(),
                                 [type](const Entry& entry) { return entry.first == type; });
    if (it == m_Registry.end()) {
        m_Registry.emplace_back(type, popup);
        return true;
    }
    // A popup destroyed with its scene leaves its type free.
    if (it->second) {
        return false;
    }
    // The old slot is reused, so a type still has a single entry.
    it->second = popup;
    return true;
}

QXPopupObject* QXPopupManager::GetPopup(QXPopupType type) const {
    const auto it = std::find_if(m_Registry.begin(), m_Registry.end(),
                                 [type](const Entry& entry) { return entry.first == type; });
    // A popup that was destroyed gives null, so it counts as missing and OpenPopup makes a new
    // one.
    return it != m_Registry.end() ? it->second.Get() : nullptr;
}

bool QXPopupManager::IsShowPopup(QXPopupType type) const {
    const QXPopupObject* popup = GetPopup(type);
    return popup != nullptr && popup->IsShow();
}

void QXPopupManager::AddOpen(QXPopupObject* popup) {
    // A popup is listed once at most, which keeps GetOpenPopupCount right.
    if (popup != nullptr && std::find(m_OpenList.begin(), m_OpenList.end(), popup) == m_OpenList.end()) {
        m_OpenList.emplace_back(popup);
    }
}

void QXPopupManager::OnPopupClosed(QXPopupObject& popup) {
    RemoveOpen(&popup);
}

void QXPopupManager::RemoveOpen(const QXPopupObject* popup) {
    // Also sweeps out references to destroyed popups, which would otherwise stay in the count.
    std::erase_if(m_OpenList,
                  [popup](const eng::Ref<QXPopupObject>& open) { return !open || open == popup; });
}

bool QXPopupManager::ClosePopup(QXPopupType type) {
    QXPopupObject* popup = GetPopup(type);
    if (popup == nullptr || !popup->IsShow()) {
        return false;
    }
    // The popup's listener removes it from m_OpenList, so nothing is left to do here.
    popup->CloseNoResponse();
    return true;
}

bool QXPopupManager::RefreshPopup(QXPopupType type) {
    QXPopupObject* popup = GetPopup(type);
    if (popup == nullptr || !popup->IsShow()) {
        return false;
    }
    popup->Show();
    return true;
}

bool QXPopupManager::UpdatePopupData(QXPopupType type, QXPopupData& request) {
    QXPopupObject* popup = GetPopup(type);
    if (popup == nullptr) {
        return false;
    }
    // Unlike RefreshPopup, this reaches a hidden popup as well.
    popup->UpdateDirect(request);
    return true;
}

bool QXPopupManager::CloseAllPopups() {
    // Walks the registry because the close listener shrinks m_OpenList on the way. It also catches
    // popups still playing their close, which have left that list but are visible.
    for (const Entry& entry : m_Registry) {
        if (QXPopupObject* popup = entry.second.Get(); popup != nullptr && popup->IsShow()) {
            popup->CloseNoResponse();
        }
    }
    return true;
}
