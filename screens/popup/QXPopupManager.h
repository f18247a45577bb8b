#pragma once

#include "engine/core/Ref.h"
#include "screens/popup/QXPopupObjectFactory.h"
#include "screens/popup/QXPopupType.h"

#include <memory>
#include <utility>
#include <vector>

namespace eng {
class Object;
class Transform;
} // namespace eng
class QXPopupData;
class QXPopupObject;

// The app's popups: one object per type, made from its template on first use
// and kept, hidden between uses, under the popup root. It knows which popups
// are open, newest last.
class QXPopupManager {
public:
    QXPopupManager();
    ~QXPopupManager();
    QXPopupManager(const QXPopupManager&) = delete;
    QXPopupManager& operator=(const QXPopupManager&) = delete;

    // The manager every QXPopupUtils call reaches; none before the first
    // Initialize and after Release.
    static QXPopupManager* Instance() { return ms_Instance; }

    bool Initialize();
    // Every popup goes back to uninitialised, unanswered, and stays in the scene.
    void Release();
    bool SetPopupRoot(eng::Transform* root);

    // Shows the request in the popup of its type, or shows it again when that
    // popup is shown already. False, with one log line and without any
    // answer, when it cannot.
    bool OpenPopup(std::shared_ptr<QXPopupData> request);
    bool CreatePopup(QXPopupType type);
    bool HasPopup(QXPopupType type) const;
    // Gives a type a popup of the caller's; false when the type has one.
    bool Register(QXPopupType type, QXPopupObject* popup);
    QXPopupObject* GetPopup(QXPopupType type) const;
    bool IsShowPopup(QXPopupType type) const;
    int GetOpenPopupCount() const { return static_cast<int>(m_OpenList.size()); }
    void AddOpen(QXPopupObject* popup);
    // Every close of a popup starts here: it is no longer open.
    void OnPopupClosed(QXPopupObject& popup);
    // Hides without an answer.
    bool ClosePopup(QXPopupType type);
    bool RefreshPopup(QXPopupType type);
    bool UpdatePopupData(QXPopupType type, QXPopupData& request);
    bool CloseAllPopups();

private:
    using Entry = std::pair<QXPopupType, eng::Ref<QXPopupObject>>;

    bool InitializePopup(QXPopupObject& popup);
    void RemoveOpen(const QXPopupObject* popup);

    static inline QXPopupManager* ms_Instance = nullptr;

    bool m_IsInitialized = false;
    eng::Ref<eng::Object> m_PopupRoot;
    std::vector<eng::Ref<QXPopupObject>> m_OpenList;
    // In order of creation.
    std::vector<Entry> m_Registry;
    QXPopupObjectFactory m_Factory;
};
