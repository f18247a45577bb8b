#pragma once

#include "app/input/QXInputHelper.h"
#include "app/single/SGT.h"
#include "app/sound/QXSoundCategory.h"
#include "app/sound/QXSoundManager.h"
#include "app/text/QXTextLookup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "screens/popup/QXPopupManager.h"
#include "screens/popup/QXPopupObject.h"
#include "tests/ui_root/UIRootTest.h"
#include "toolkit/input/EventHandler.h"
#include "toolkit/input/EventSystem.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The game's popups from the game's templates under a popup root, with a
// back-key list, the interface sounds and texts that read "text <id>".
// Requests answer into m_Answers as "confirm" or "cancel".
class PopupKindsTest : public UIRootTest {
protected:
    static constexpr uint32_t kClickSound = 1245187;
    static constexpr uint32_t kOpenSound = 1245955;
    static constexpr uint32_t kCloseSound = 1246211;

    void SetUp() override {
        UIRootTest::SetUp();
        eng::Resources::Reset();
        m_OldSink =
            eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { m_Log.emplace_back(line); });
        QXTextLookup::SetSource(
            [](std::uint32_t id) -> std::optional<std::string> { return "text " + std::to_string(id); });
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_TRUE(eng::AudioSystem::Get().Open());
        eng::AudioClip::RegisterLoader();
        AddSound(kClickSound, "Sound/UI/UI_ButtonClick");
        AddSound(kOpenSound, "Sound/UI/UI_PopupOpen");
        AddSound(kCloseSound, "Sound/UI/UI_PopupClose");
        Module::SGT<QXSoundCategory>::Set(&m_Sounds);
        Module::SGT<QXSoundManager>::Create("SoundManager", true);
        m_Helper = Module::SGT<QXInputHelper>::Create(eng::Object::Create("InputHelper"), "InputHelper");
        m_Root = eng::Object::Create("PopupRoot");
        m_Manager = std::make_unique<QXPopupManager>();
        m_Manager->Initialize();
        m_Manager->SetPopupRoot(&m_Root->GetTransform());
        eng::AudioSystem::Get().ClearHistory();
    }
    void TearDown() override {
        m_Manager.reset();
        Module::SGT<QXInputHelper>::Clear();
        if (QXSoundManager* sounds = Module::SGT<QXSoundManager>::Instance()) {
            sounds->Clear();
        }
        Module::SGT<QXSoundManager>::Destroy();
        Module::SGT<QXSoundCategory>::Clear();
        eng::AudioSystem::Get().Close();
        QXTextLookup::SetSource(nullptr);
        eng::Log::SetSink(m_OldSink);
        UIRootTest::TearDown();
        eng::Resources::Reset();
    }

    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Answers go to m_Answers.
    template <typename TData> std::shared_ptr<TData> Answered(std::shared_ptr<TData> request) {
        request->SetResponse([this](QXPopupData&) { m_Answers.emplace_back("confirm"); },
                             [this](QXPopupData&) { m_Answers.emplace_back("cancel"); });
        return request;
    }
    QXPopupObject* Popup(QXPopupType type) const { return m_Manager->GetPopup(type); }
    eng::Object& Part(QXPopupType type, const char* path) const {
        eng::Transform* found = Popup(type)->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetObject();
    }
    // A finger down and up on the object, as the event system hands it on.
    static void Tap(eng::Object& target) {
        tk::EventSystem::Notify(&target, [](tk::EventHandler& h) { h.OnPress(true); });
        tk::EventSystem::Notify(&target, [](tk::EventHandler& h) { h.OnPress(false); });
        tk::EventSystem::Notify(&target, [](tk::EventHandler& h) { h.OnClick(); });
    }
    void Tap(QXPopupType type, const char* path) { Tap(Part(type, path)); }
    void BackKey() { m_Helper->Dispatch(EventCode::Escape); }
    // The clips started since the last call, by file name.
    static std::vector<std::string> TakeSounds() {
        std::vector<std::string> played;
        for (const eng::AudioSystem::Played& start : eng::AudioSystem::Get().History()) {
            played.push_back(start.m_Clip.substr(start.m_Clip.rfind('/') + 1));
        }
        eng::AudioSystem::Get().ClearHistory();
        return played;
    }

    QXInputHelper* m_Helper = nullptr;
    eng::Object* m_Root = nullptr;
    std::unique_ptr<QXPopupManager> m_Manager;
    std::vector<std::string> m_Answers;
    std::vector<std::string> m_Log;

private:
    void AddSound(uint32_t uid, const char* clip) {
        auto record = std::make_unique<QXSoundData>();
        record->UID = uid;
        record->SoundType = QXSoundType::UI;
        record->SoundClip = clip;
        record->Volume = 0.7f;
        m_Sounds.Datas.Add(uid, std::move(record));
    }

    QXSoundCategory m_Sounds;
    eng::Log::Sink m_OldSink;
};
