#pragma once

#include "engine/core/Object.h"
#include "screens/popup/QXPopupData.h"
#include "screens/popup/QXPopupManager.h"
#include "screens/popup/QXPopupObject.h"
#include "screens/popup/QXPopupType.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// A popup that keeps every request it is asked to show, and stays shown, or
// refuses to show it while told to.
class QXRecordingPopup : public QXPopupObject {
public:
    std::function<void(const std::shared_ptr<QXPopupData>&)>* m_Heard = nullptr;
    const bool* m_Opens = nullptr;

protected:
    bool OnInitialize() override { return true; }
    bool OnShow(const std::shared_ptr<QXPopupData>& request) override {
        (*m_Heard)(request);
        return *m_Opens;
    }
};

// The app's popup manager for a test: the popups of the given types, every
// type by default, keep what they are asked to show in m_Requests, or hand it
// to m_Heard when a test sorts them itself; the other types open from their
// templates. While m_Opens is false they refuse to show.
class RecordingPopups {
public:
    RecordingPopups() {
        std::vector<QXPopupType> all;
        for (int type = 1; type < static_cast<int>(QXPopupType::MaxCount); ++type) {
            all.push_back(static_cast<QXPopupType>(type));
        }
        Register(all);
    }
    explicit RecordingPopups(std::initializer_list<QXPopupType> types) { Register(types); }
    ~RecordingPopups() { m_Manager.Release(); }
    RecordingPopups(const RecordingPopups&) = delete;
    RecordingPopups& operator=(const RecordingPopups&) = delete;

    std::vector<std::shared_ptr<QXPopupData>> m_Requests;
    std::function<void(const std::shared_ptr<QXPopupData>&)> m_Heard =
        [this](const std::shared_ptr<QXPopupData>& request) { m_Requests.push_back(request); };
    bool m_Opens = true;
    QXPopupManager m_Manager;

private:
    template <typename Types> void Register(const Types& types) {
        eng::Object* root = eng::Object::Create("PopupRoot");
        m_Manager.Initialize();
        m_Manager.SetPopupRoot(&root->GetTransform());
        for (const QXPopupType type : types) {
            auto* popup = eng::Object::Create("Popup", root)->AddComponent<QXRecordingPopup>();
            popup->GetObject().SetActive(false);
            popup->m_Heard = &m_Heard;
            popup->m_Opens = &m_Opens;
            m_Manager.Register(type, popup);
        }
    }
};
