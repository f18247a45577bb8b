/*
 * Runs popups built from the game's own assets in a reset world, with the services around them
 * that let them open, play sounds, show text and answer. SetUp saves the asset paths, points them
 * at the source tree and creates the services before the popup manager. A test opens a request,
 * often wrapped by Answered, acts on the popup through Tap or BackKey, moves time with Frames or
 * Seconds, then reads m_Answers and TakeSounds. TearDown drops the manager first and undoes the
 * global state, because singletons and paths outlive the fixture object.
 */
#pragma once

#include "app/input/QXInputHelper.h"
#include "app/input/QXInputLocker.h"
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "app/sound/QXSoundCategory.h"
#include "app/sound/QXSoundManager.h"
#include "app/text/QXTextLookup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "screens/popup/QXPopupManager.h"
#include "screens/popup/QXPopupObject.h"
#include "tests/support/TempDataDir.h"
#include "toolkit/input/EventHandler.h"
#include "toolkit/input/EventSystem.h"
#include "ui/root/QXUIRoot.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The game's popups from the game's templates under a popup root, with a
// back-key list, an input locker, the interface sounds and texts that read
// "text <id>", in a world of their own. What a quit saves goes into a
// temporary folder. Requests answer into m_Answers as "confirm" or "cancel".
class PopupKindsTest : public TempDataDirTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    static constexpr uint32_t kClickSound = 1245187;
    static constexpr uint32_t kOpenSound = 1245955;
    static constexpr uint32_t kCloseSound = 1246211;

    void SetUp() override {
        TempDataDirTest::SetUp();
        ResetWorld();
        m_OldAssets = eng::Paths::AssetsDir();
        m_OldGenerated = eng::Paths::GeneratedResourcesDir();
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        eng::Paths::SetGeneratedResourcesDir("");
        eng::Resources::Reset();
        QXResources::Initialize();
        QXResourceCache::Initialize();
        m_Locker = eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>();
        Module::SGT<QXInputLocker>::Set(m_Locker);
        QXTextLookup::SetSource(
            [](std::uint32_t id) -> std::optional<std::string> { return "text " + std::to_string(id); });
        // SDL reads this hint when audio starts, so it has to be set before Open; the dummy driver
        // needs no sound device.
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
        // Drops whatever set-up itself may have started, so the first TakeSounds of a test lists
        // just that test's clips.
        eng::AudioSystem::Get().ClearHistory();
    }
    void TearDown() override {
        m_Manager.reset();
        Module::SGT<QXInputHelper>::Clear();
        // A failed ASSERT in SetUp returns before the sound manager is created, yet gtest still
        // runs TearDown, so the instance can be null here.
        if (QXSoundManager* sounds = Module::SGT<QXSoundManager>::Instance()) {
            sounds->Clear();
        }
        Module::SGT<QXSoundManager>::Destroy();
        // The singleton slot was given the address of m_Sounds, a member of this fixture, so it
        // must let go before the fixture is destroyed.
        Module::SGT<QXSoundCategory>::Clear();
        eng::AudioSystem::Get().Close();
        QXTextLookup::SetSource(nullptr);
        Module::SGT<QXInputLocker>::Clear();
        QXUIRoot::FreeInstance();
        QXResourceCache::Clear();
        eng::Paths::SetAssetsDir(m_OldAssets);
        eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
        ResetWorld();
        eng::Resources::Reset();
        TempDataDirTest::TearDown();
    }

    static void ResetWorld() {
        eng::Frame::SetRenderHook(nullptr);
        eng::World::Get().Reset();
        eng::Screen::Reset();
    }
    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(kFrame);
        }
    }

    // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s is 6 frames and 0.25 s is 15,
    // even if the division comes out a hair below the whole number.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Answers go to m_Answers.
    template <typename TData> std::shared_ptr<TData> Answered(std::shared_ptr<TData> request) {
        // Both callbacks capture the fixture, so a request must not be answered after the fixture
        // is gone.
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
        // The events go straight to the object with no hit test, so a tap does not show whether
        // another popup covers the target.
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
            // Keeps what follows the last slash: in Sound/UI/UI_PopupOpen it is at index 8, so the
            // name starts at 9. A name without a slash stays whole, since npos + 1 wraps to 0.
            played.push_back(start.m_Clip.substr(start.m_Clip.rfind('/') + 1));
        }
        eng::AudioSystem::Get().ClearHistory();
        return played;
    }

    QXInputLocker* m_Locker = nullptr;
    QXInputHelper* m_Helper = nullptr;
    eng::Object* m_Root = nullptr;
    std::unique_ptr<QXPopupManager> m_Manager;
    std::vector<std::string> m_Answers;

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

protected:
    // Protected because the screenshot fixture reads m_OldGenerated to undo part of this SetUp.
    std::filesystem::path m_OldAssets;
    std::filesystem::path m_OldGenerated;
};
