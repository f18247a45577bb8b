#pragma once

#include "engine/core/Object.h"
#include "screens/popup/QXPopupData.h"
#include "screens/popup/QXPopupManager.h"
#include "screens/popup/QXPopupObject.h"

#include <initializer_list>
#include <memory>
#include <vector>

// A popup that keeps every request it is asked to show, and stays shown.
class QXRecordingPopup : public QXPopupObject {
public:
    std::vector<std::shared_ptr<QXPopupData>>* m_Requests = nullptr;

protected:
    bool OnInitialize() override { return true; }
    bool OnShow(const std::shared_ptr<QXPopupData>& request) override {
        m_Requests->push_back(request);
        return true;
    }
};

// The app's popup manager for a test: the popups of the given types keep what
// they are asked to show, in m_Requests; the other types cannot open.
class RecordingPopups {
public:
    explicit RecordingPopups(std::initializer_list<QXPopupType> types) {
        eng::Object* root = eng::Object::Create("PopupRoot");
        m_Manager.Initialize();
        m_Manager.SetPopupRoot(&root->GetTransform());
        for (const QXPopupType type : types) {
            auto* popup = eng::Object::Create("Popup", root)->AddComponent<QXRecordingPopup>();
            popup->GetObject().SetActive(false);
            popup->m_Requests = &m_Requests;
            m_Manager.Register(type, popup);
        }
    }
    ~RecordingPopups() { m_Manager.Release(); }
    RecordingPopups(const RecordingPopups&) = delete;
    RecordingPopups& operator=(const RecordingPopups&) = delete;

    std::vector<std::shared_ptr<QXPopupData>> m_Requests;
    QXPopupManager m_Manager;
};
