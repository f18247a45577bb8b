#pragma once

#include "app/input/QXInputEventReciver.h"
#include "app/scene/QXSceneBaseFramework.h"
#include "app/scene/args/LevelselectStageListType.h"
#include "app/scene/args/QXFieldContentsType.h"
#include "engine/core/Ref.h"

#include <memory>

class QXIngameSettingData;
class QXIngameSoundSystem;
class QXIngameSystem;
class QXTutorialSystem;
class QXUIEffectFactory;
class QXUIIngameMain;
namespace QXMessagePack {
class QXMsgStartStageImmediate;
}

// The stage screen: loads the HUD, effects, tutorial and stage logic, drives the
// stage each frame, restarts it in place on request and hands the player back
// to the field with the contents that suit the stage kind.
class QXSceneFramework_InGame : public QXSceneFramework::QXSceneBaseFramework, public QXInputEventReciver {
public:
    static constexpr const char* SceneName = "40.Scene_InGame";
    static constexpr const char* SoundSystemObjectName = "IngameSoundSystem";
    static constexpr const char* DelayGoToFieldLock = "DelayGoToField";
    // Restart messages between two releases of the unreferenced assets.
    static constexpr int StageStartsPerAssetRelease = 5;

    QXSceneFramework_InGame();
    ~QXSceneFramework_InGame() override;

    void OnMessageProc(const QXMessagePacket& packet) override;
    void OnCreate() override {}
    void OnInitialize(const QXSceneFramework::QXSceneArgumentPtr& argument) override;
    eng::Task OnSceneLoaded() override;
    void OnFillLoadList(QXLoadFunctionDataList& loadList) override;
    eng::Task OnLoadDone() override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnRelease() override;
    bool OnInputEvent(EventCode code) override;

    QXIngameSystem* GetIngameSystem() const { return m_IngameSystem.get(); }
    QXIngameSettingData* GetSettingData() const { return m_SettingData.get(); }
    QXTutorialSystem* GetTutorialSystem() const { return m_TutorialSystem.get(); }
    int GetStageStartCount() const { return m_StageStartCount; }

    // A valid saved game of the setting's stage kind becomes its playing data.
    static void AttachSavedProgress(QXIngameSettingData& setting);

private:
    eng::Task LoadSoundSystem();
    eng::Task LoadIngameMain();
    eng::Task LoadEffectFactory();
    eng::Task LoadTutorialSystem();
    eng::Task LoadStage();
    eng::Task RestartAfterTutorialReset();

    void OnStartStageImmediate(const QXMessagePack::QXMsgStartStageImmediate& packet);
    void PrepareStage();
    void BeginStage();
    void RestartInPlace();
    void OpenPauseMenu();
    void RestartFromMenu();
    void LeaveStage();
    void ReturnToField();
    void ReturnToLevelSelect();
    void ChangeToField(QXFieldContentsType contents, LevelselectStageListType list);

    eng::Ref<QXUIIngameMain> m_IngameMain;
    std::unique_ptr<QXUIEffectFactory> m_EffectFactory;
    std::unique_ptr<QXIngameSystem> m_IngameSystem;
    eng::Ref<QXIngameSoundSystem> m_SoundSystem;
    std::shared_ptr<QXIngameSettingData> m_SettingData;
    std::unique_ptr<QXTutorialSystem> m_TutorialSystem;
    int m_StageStartCount = 0;
    bool m_IsRegistered = false;
};
