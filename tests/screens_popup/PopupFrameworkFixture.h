#pragma once

#include "app/input/QXInputHelper.h"
#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "screens/popup/QXPopupManager.h"
#include "screens/popup/QXPopupObject.h"
#include "tests/app_support/ResourceTest.h"

#include <memory>
#include <string>
#include <vector>

// A popup kind of the tests: it accepts only its own request, which can ask
// to be refused, and counts what the framework asks of it. Its templates
// under data/ stand in for the game's at the game's paths.
class QXTestPopup : public QXPopupObject {
public:
    class Data : public QXPopupData {
    public:
        explicit Data(QXPopupType type, bool refuse = false) : QXPopupData(type), m_Refuse(refuse) {}
        bool m_Refuse;
    };

    void Describe(eng::Fields& fields) override {
        QXPopupObject::Describe(fields);
        fields("m_CanInitialize", m_CanInitialize);
    }

    using QXPopupObject::IsAnimationIdle;
    int m_Shows = 0;
    int m_Releases = 0;

protected:
    bool OnInitialize() override { return m_CanInitialize; }
    void OnRelease() override { ++m_Releases; }
    bool OnShow(const std::shared_ptr<QXPopupData>&) override {
        ++m_Shows;
        return !GetData<Data>()->m_Refuse;
    }
    bool IsValidData(const QXPopupData* request) const override {
        return dynamic_cast<const Data*>(request) != nullptr;
    }

private:
    bool m_CanInitialize = true;
};

// The app's popup manager over the test templates, a back-key list, and the
// log lines of the test.
class PopupFrameworkTest : public ResourceTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ResourceTest::SetUp();
        eng::Resources::Reset();
        static const bool registered = eng::ComponentRegistry::Register<QXTestPopup>("QXTestPopup");
        (void)registered;
        m_OldSink =
            eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { m_Log.emplace_back(line); });
        m_Helper = Module::SGT<QXInputHelper>::Create(eng::Object::Create("InputHelper"), "InputHelper");
        m_Root = eng::Object::Create("PopupRoot");
        m_Manager = std::make_unique<QXPopupManager>();
        m_Manager->Initialize();
        m_Manager->SetPopupRoot(&m_Root->GetTransform());
    }
    void TearDown() override {
        m_Manager.reset();
        Module::SGT<QXInputHelper>::Clear();
        eng::Log::SetSink(m_OldSink);
        eng::Resources::Reset();
        ResourceTest::TearDown();
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Step(kFrame);
        }
    }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // A request whose answers are noted as "<name> confirm" or "<name> cancel".
    std::shared_ptr<QXTestPopup::Data> Request(QXPopupType type, const std::string& name,
                                               bool refuse = false) {
        auto request = std::make_shared<QXTestPopup::Data>(type, refuse);
        request->SetResponse([this, name](QXPopupData&) { m_Answers.push_back(name + " confirm"); },
                             [this, name](QXPopupData&) { m_Answers.push_back(name + " cancel"); });
        return request;
    }
    QXTestPopup* Popup(QXPopupType type) const {
        return dynamic_cast<QXTestPopup*>(m_Manager->GetPopup(type));
    }
    void BackKey() { m_Helper->Dispatch(EventCode::Escape); }

    QXInputHelper* m_Helper = nullptr;
    eng::Object* m_Root = nullptr;
    std::unique_ptr<QXPopupManager> m_Manager;
    std::vector<std::string> m_Answers;
    std::vector<std::string> m_Log;
    eng::Log::Sink m_OldSink;
};
