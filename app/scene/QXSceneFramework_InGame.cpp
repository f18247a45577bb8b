/*
 * Runs one stage from load to exit. OnInitialize takes the setting from the argument, the load
 * steps build sound, HUD, effects, tutorial and stage logic, and OnLoadDone starts play. After
 * that, packets reaching OnMessageProc either restart the stage in place or send the player to the
 * field through a fade whose callback asks for the scene switch. m_SettingData decides the path:
 * while it is null no load step is queued, and OnLoadDone goes straight back to the field.
 */
#include "app/scene/QXSceneFramework_InGame.h"

#include "app/input/QXInputHelper.h"
#include "app/input/QXInputLocker.h"
#include "app/messages/MsgType.h"
#include "app/messages/packets/QXMsgEndIngameStage.h"
#include "app/messages/packets/QXMsgStartStageImmediate.h"
#include "app/messages/packets/QXMsgTutorialFocusBlock.h"
#include "app/messages/packets/QXMsgUpdateCashItemUI.h"
#include "app/scene/args/QXSceneArgumentData_Ingame.h"
#include "app/scene/args/QXSceneArgumentData_NewField.h"
#include "app/scene/load/QXLoadFunctionDataList.h"
#include "app/single/SGT.h"
#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "engine/task/Waits.h"
#include "ingame_view/block/QXUIBlock.h"
#include "ingame_view/block/QXUIBlockCache.h"
#include "ingame_view/effect/QXUIEffect.h"
#include "ingame_view/effect/QXUIEffectFactory.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXPlayerTutorial.h"
#include "meta/user/QXUserDataLogic.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/ads/QXAdsLogic.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/sound/QXIngameSoundSystem.h"
#include "puzzle/stage/QXBlockPropertyData.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"
#include "puzzle/system/QXIngameSystem.h"
#include "screens/tutorial/QXTutorialSystem.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/input/EventSystem.h"
#include "ui/helpers/QXUIUtils.h"
#include "ui/loading/QXUILoading.h"
#include "ui/loading/QXUITitle.h"
#include "ui/root/QXUIRoot.h"

#include <array>

namespace {

using QXMessagePack::MsgType;

// This table and kUnregisterOrder must hold the same types: one added only here would not be
// unregistered by OnRelease.
constexpr std::array<MsgType, 4> kRegisterOrder = {MsgType::EndIngameStage, MsgType::StartStageImmediate,
                                                   MsgType::TutorialFocusBlock, MsgType::UpdateCashItemUI};
constexpr std::array<MsgType, 4> kUnregisterOrder = {MsgType::UpdateCashItemUI, MsgType::EndIngameStage,
                                                     MsgType::StartStageImmediate,
                                                     MsgType::TutorialFocusBlock};

// Both daily kinds fold into DailyStage. Anything without a case counts as NormalStage, so a new
// field type is recorded as normal until it gets one.
QXAccountData::LastEnterType LastEnterOf(QXFieldType type) {
    switch (type) {
    case QXFieldType::Hard:
        return QXAccountData::LastEnterType::HardStage;
    case QXFieldType::Daily:
    case QXFieldType::DailyRandom:
        return QXAccountData::LastEnterType::DailyStage;
    default:
        return QXAccountData::LastEnterType::NormalStage;
    }
}

// Gives null when the manager is absent, so callers test the result before using it.
template <typename T> T* UserData() {
    QXUserDataManager* users = Module::SGT<QXUserDataManager>::Instance();
    return users != nullptr ? users->Get<T>() : nullptr;
}

void SetBlockObjectCache(bool on) {
    if (QXBlockPropertyData* blocks = Module::SGT<QXBlockPropertyData>::Instance()) {
        blocks->SetUIBlockObjectCache(on);
    }
}

// Checks both the root and its UI camera, so callers can pass the result of QXUIRoot::Get()
// without testing it first.
eng::Camera* UICameraOf(const QXUIRoot* root) {
    return root != nullptr && root->UICamera() != nullptr ? root->UICamera()->Camera() : nullptr;
}

} // namespace

// Constructor and destructor are defaulted here, not in the header, because the header only
// forward-declares the types its unique_ptr members hold and deleting those needs the full types.
QXSceneFramework_InGame::QXSceneFramework_InGame() = default;
QXSceneFramework_InGame::~QXSceneFramework_InGame() = default;

void QXSceneFramework_InGame::OnInitialize(const QXSceneFramework::QXSceneArgumentPtr& argument) {
    SetScene(SceneName, nullptr);
    // The cast gives null both for a missing argument and for one of another type, so either case
    // ends in the check below.
    if (const auto* ingame = dynamic_cast<const QXSceneArgumentData_Ingame*>(argument.get())) {
        m_SettingData = ingame->IngameSettingData;
    }
    if (!m_SettingData) {
        // Nothing to set up: the scene loads empty and sends the player back.
        eng::Log::Error("the in-game scene was entered without a stage; it returns to the field");
        return;
    }
    // PrepareStage and BeginStage use the system without a null check, so it must exist whenever a
    // load with a setting goes ahead.
    m_IngameSystem = std::make_unique<QXIngameSystem>();
    for (MsgType type : kRegisterOrder) {
        RegistReceiver(QXMessagePack::ToId(type));
    }
    // Tells OnRelease that there are receivers to remove; it stays false when the early return
    // above was taken.
    m_IsRegistered = true;
    // Seam: the ads service's LoadAll prepares the account's ad kinds here once it lands.
    if (auto* account = UserData<QXAccountData>()) {
        account->SetLastEnter(LastEnterOf(m_SettingData->FieldType), m_SettingData->FieldLevel);
    }
}

eng::Task QXSceneFramework_InGame::OnSceneLoaded() {
    if (QXUITitle* title = QXUITitle::Get()) {
        title->SetActive(false);
    }
    co_await eng::EndOfFrame();
}

void QXSceneFramework_InGame::OnFillLoadList(QXLoadFunctionDataList& loadList) {
    if (!m_SettingData) {
        return;
    }
    // The steps are members: a coroutine lambda's captures would die before it runs.
    const auto add = [&](const char* name, eng::Task (QXSceneFramework_InGame::*step)()) {
        loadList.Add(QXLoadFunction{name, [this, step](const QXLoadArgs&) { return (this->*step)(); }},
                     nullptr);
    };
    // The order matters: the HUD takes the sound system, the effect factory takes the sound system
    // and the HUD, and LoadStage hands all of these and the tutorial to the stage logic.
    add("LoadSoundSystem", &QXSceneFramework_InGame::LoadSoundSystem);
    add("LoadIngameMain", &QXSceneFramework_InGame::LoadIngameMain);
    add("LoadEffectFactory", &QXSceneFramework_InGame::LoadEffectFactory);
    add("LoadTutorialSystem", &QXSceneFramework_InGame::LoadTutorialSystem);
    add("LoadStage", &QXSceneFramework_InGame::LoadStage);
}

eng::Task QXSceneFramework_InGame::LoadSoundSystem() {
    eng::Object* object = eng::Object::Create(SoundSystemObjectName);
    m_SoundSystem = object->AddComponent<QXIngameSoundSystem>();
    m_SoundSystem->Initialize();
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_InGame::LoadIngameMain() {
    // The root may be null. The HUD is then still activated and initialised, but gets no parent
    // and no view ports.
    QXUIRoot* root = QXUIRoot::Get();
    m_IngameMain = QXUIIngameMain::Create();
    if (m_IngameMain) {
        if (root != nullptr) {
            m_IngameMain->SetParent(root->IngameParent());
        }
        m_IngameMain->SetActive(true);
        // The callbacks capture this, so the HUD must not call them once the scene object is gone.
        m_IngameMain->Initialize([] {}, [this] { OpenPauseMenu(); }, [this] { RestartFromMenu(); },
                                 m_SoundSystem.Get());
        if (root != nullptr) {
            m_IngameMain->InitViewPorts(UICameraOf(root), root->ViewPortTopLeft(),
                                        root->ViewPortBottomRight());
        }
    }
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_InGame::LoadEffectFactory() {
    m_EffectFactory = std::make_unique<QXUIEffectFactory>();
    // The factory object is made either way, but Initialize needs the effect parents that only the
    // HUD can supply.
    if (m_IngameMain) {
        m_EffectFactory->Initialize(m_SoundSystem.Get(), UICameraOf(QXUIRoot::Get()),
                                    m_IngameMain->GetUILowEffectParent(),
                                    m_IngameMain->GetUIMediumDepthEffectParent(),
                                    m_IngameMain->GetUIHighDepthEffectParent(), m_IngameMain.Get());
    }
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_InGame::LoadTutorialSystem() {
    m_TutorialSystem = std::make_unique<QXTutorialSystem>();
    QXUIRoot* root = QXUIRoot::Get();
    m_TutorialSystem->Initialize(root != nullptr ? root->TutorialParent() : nullptr);
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_InGame::LoadStage() {
    // Has to come before PrepareStage, which hands the setting to the stage logic, so that the
    // saved progress is already in it.
    AttachSavedProgress(*m_SettingData);
    if (!m_IngameSystem->Initialize(m_IngameMain.Get(), m_TutorialSystem.get(), m_SoundSystem.Get(),
                                    m_EffectFactory.get(), false)) {
        eng::Log::Error("the stage logic does not initialise; the stage is not set up");
    }
    PrepareStage();
    // Only restart packets are counted; this first start is not.
    m_StageStartCount = 0;
    QXTime::SetTimeScale(1.0f);
    QXUIEffect::DeactiveActiveListAll();
    m_IngameSystem->ClearTutorialFocus();
    m_IngameSystem->EnableTutorialUpdate();
    co_await eng::EndOfFrame();
}

// Leaves the setting untouched when its field type has no save slot or when the saved record is
// not valid for it.
void QXSceneFramework_InGame::AttachSavedProgress(QXIngameSettingData& setting) {
    using Slot = QXIngameLocalData::LocalData_StageInfo;
    Slot* slot =
        QXIngameLocalData::GetLocalData<Slot>(QXInGameUtil::FieldTypeToLocalDataType(setting.FieldType));
    if (slot == nullptr) {
        return;
    }
    // A reference into the slot, not a copy: StagePlayingData ends up pointing at the slot's own
    // record, so the slot must outlive that use.
    QXStageSaveData& record = slot->GetData().SaveStageData;
    if (!QXInGameUtil::IsSaveDataValid(setting, &record)) {
        return;
    }
    // Zero counts as no seed. With a saved seed of 42, a setting at 0 takes 42, while a setting
    // already at 7 keeps 7.
    if (setting.StageMapInfo->RandomSeed == 0) {
        setting.StageMapInfo->RandomSeed = record.InitRandomSeed;
    }
    setting.StagePlayingData = &record;
}

eng::Task QXSceneFramework_InGame::OnLoadDone() {
    // Leaves before SetReady and BeginStage, since no stage logic was created for this case.
    if (!m_SettingData) {
        ReturnToField();
        co_return;
    }
    if (QXInputHelper* input = Module::SGT<QXInputHelper>::Instance()) {
        input->AddLast(this);
    }
    // Seam: the purchase service's InitGoldShopIfOnline runs here once it lands.
    SetReady(true);
    if (auto* tutorials = UserData<QXPlayerTutorial>()) {
        tutorials->ResetQuestStates();
    }
    if (m_IngameMain) {
        m_IngameMain->PlayBottomWaveBGTween();
    }
    QXUIRoot::FadeOut(static_cast<int>(QXUIFadeType::Ingame));
    BeginStage();
    co_await eng::EndOfFrame();
}

void QXSceneFramework_InGame::OnUpdate() {
    // The pointer is tested as well because OnRelease resets the system.
    if (IsReady() && m_IngameSystem) {
        m_IngameSystem->Update();
    }
}

void QXSceneFramework_InGame::OnMessageProc(const QXMessagePacket& packet) {
    switch (static_cast<MsgType>(packet.MessageID)) {
    case MsgType::EndIngameStage:
        // Each case tests the typed packet, so a message whose id matches but whose content does
        // not is dropped.
        if (const auto* end = packet.As<QXMessagePack::QXMsgEndIngameStage>()) {
            using EndType = QXMessagePack::QXMsgEndIngameStage::EndType;
            // MyPark and ImmediateField skip the interstitial; every other end type goes through
            // LeaveStage, which asks for one first.
            if (end->endType == EndType::MyPark) {
                ReturnToLevelSelect();
            } else if (end->endType == EndType::ImmediateField) {
                ReturnToField();
            } else {
                LeaveStage();
            }
        }
        break;
    case MsgType::StartStageImmediate:
        if (const auto* start = packet.As<QXMessagePack::QXMsgStartStageImmediate>()) {
            OnStartStageImmediate(*start);
        }
        break;
    case MsgType::TutorialFocusBlock:
        if (const auto* focus = packet.As<QXMessagePack::QXMsgTutorialFocusBlock>();
            focus && m_IngameSystem) {
            m_IngameSystem->SetTutorialFocus(focus->IsShow(), focus->FocusBlockList,
                                             focus->FocusBoardCellList, focus->Duration);
        }
        break;
    case MsgType::UpdateCashItemUI:
        // The packet's content is not read; its arrival is enough to refresh the hint UI.
        if (packet.As<QXMessagePack::QXMsgUpdateCashItemUI>() != nullptr && m_IngameSystem) {
            m_IngameSystem->RefreshHintUI();
        }
        break;
    default:
        break;
    }
}

void QXSceneFramework_InGame::OnStartStageImmediate(const QXMessagePack::QXMsgStartStageImmediate& packet) {
    // A packet without a setting offers no stage to start, so it is treated as leaving.
    if (!packet.IngameSettingData) {
        LeaveStage();
        return;
    }
    // With the flag set the cache is switched off before PrepareStage runs; otherwise
    // RestartInPlace does it only after BeginStage.
    if (packet.IsObjectCache) {
        SetBlockObjectCache(false);
    }
    // Must be replaced before any restart, because PrepareStage reads the stage from this member.
    m_SettingData = packet.IngameSettingData;
    // Counts first, then compares: packets 1 to 4 only raise the counter, the 5th brings it to 5,
    // unloads and sets it back to 0, so the next unload comes with the 10th.
    if (++m_StageStartCount >= StageStartsPerAssetRelease) {
        m_StageStartCount = 0;
        eng::Resources::UnloadUnused();
    }
    // Here the restart waits for the HUD's hide animation; without the flag it happens at once.
    if (packet.IsClearTutorial) {
        if (m_TutorialSystem) {
            m_TutorialSystem->StopTutorial();
        }
        if (auto* tutorials = UserData<QXPlayerTutorial>()) {
            tutorials->ResetQuestStates();
        }
        StartTask(RestartAfterTutorialReset());
        // The task ends in RestartInPlace itself, so falling through would restart the stage
        // twice.
        return;
    }
    RestartInPlace();
}

eng::Task QXSceneFramework_InGame::RestartAfterTutorialReset() {
    // Held under one shared key while the animation plays and given back just before the restart.
    // Lock and unlock must use the same key.
    QXInputLocker::DirectLockShared(DelayGoToFieldLock);
    // Stays 0 without a HUD, so there is no animation time to wait for.
    float duration = 0.0f;
    if (m_IngameMain) {
        duration = m_IngameMain->GetIngameHideAnimationDuration();
        m_IngameMain->PlayIngameHideAnimation();
    }
    co_await eng::Seconds(duration);
    co_await eng::EndOfFrame();
    QXInputLocker::DirectUnLockShared(DelayGoToFieldLock);
    RestartInPlace();
}

void QXSceneFramework_InGame::RestartInPlace() {
    // The delayed restart can arrive after waiting for some time, and the calls below use the
    // system unchecked.
    if (!m_IngameSystem) {
        return;
    }
    PrepareStage();
    BeginStage();
    SetBlockObjectCache(false);
    // Runs one update right away, so the restarted stage does not wait for the next OnUpdate.
    m_IngameSystem->Update();
}

// Shared by the first load and by restarts. Resets the time scale so that a stage does not inherit
// a changed speed, and passes a raw pointer, with m_SettingData keeping its share of the
// ownership.
void QXSceneFramework_InGame::PrepareStage() {
    QXTime::SetTimeScale(1.0f);
    m_IngameSystem->SetupStage(m_SettingData.get());
}

// Must follow PrepareStage, which gives the system the stage that StartGame then starts.
void QXSceneFramework_InGame::BeginStage() {
    // Seam: every open popup closes here once the popup manager lands.
    m_IngameSystem->StartGame();
}

// Returns true for every code, including those it does nothing with. Escape counts only once the
// scene is loaded, no tutorial is running and the stage's input is idle; OpenPauseMenu then makes
// its own check.
bool QXSceneFramework_InGame::OnInputEvent(EventCode code) {
    if (code == EventCode::Escape && IsLoaded() && m_TutorialSystem && !m_TutorialSystem->IsRunning() &&
        m_IngameSystem && m_IngameSystem->IsInputIdle()) {
        OpenPauseMenu();
    }
    return true;
}

void QXSceneFramework_InGame::OpenPauseMenu() {
    if (!m_IngameSystem || !m_IngameSystem->IsWaitingForInput()) {
        return;
    }
    // Seam: the pause popup opens here, giving up through GiveUp and restarting
    // through RestartFromMenu, once the popups land.
}

void QXSceneFramework_InGame::RestartFromMenu() {
    if (!m_IngameSystem || !m_IngameSystem->IsWaitingForInput()) {
        return;
    }
    // Comes before RestartStage so that it runs on the attempt being given up, not on the new one.
    m_IngameSystem->SendStageAnalytics(false);
    m_IngameSystem->RestartStage();
}

void QXSceneFramework_InGame::LeaveStage() {
    // The return to the field is handed over as a callback, so it starts when the ads logic calls
    // it.
    QXAdsLogic::ShowInterstitialAfterStage(QXIntersAdsType::Etc, [this] { ReturnToField(); });
}

// Picks what the field shows from the kind of stage being left: Hard gives LevelSelect with the
// Hard list, Daily and DailyRandom give Home, and the rest give LevelSelect with the Normal list.
void QXSceneFramework_InGame::ReturnToField() {
    if (QXUILoading* loading = QXUILoading::Get()) {
        loading->SetLoadingType(QXLoadingGroupType::FieldToSingle);
    }
    auto contents = QXFieldContentsType::LevelSelect;
    auto list = LevelselectStageListType::Normal;
    // Null when the scene was entered without a stage; the defaults above then apply.
    if (m_SettingData) {
        const QXFieldType type = m_SettingData->FieldType;
        if (type == QXFieldType::Daily || type == QXFieldType::DailyRandom) {
            contents = QXFieldContentsType::Home;
        } else if (type == QXFieldType::Hard) {
            list = LevelselectStageListType::Hard;
        }
    }
    // Comes last because it overrides the choice above: with a best cleared level of 0 even a Hard
    // stage leads to Home, while 1 or more keeps the choice.
    if (QXUserDataLogic::GetBestClearNormalLevel() < 1) {
        contents = QXFieldContentsType::Home;
    }
    // The choice is captured by value because the locals may be gone by the time the fade calls
    // back.
    QXUIRoot::FadeIn(static_cast<int>(QXUIUtils::GetFadeType(contents)),
                     [this, contents, list] { ChangeToField(contents, list); });
}

// Unlike ReturnToField, looks at neither the stage kind nor the best cleared level: it goes to
// LevelSelect with the Normal list.
void QXSceneFramework_InGame::ReturnToLevelSelect() {
    if (QXUILoading* loading = QXUILoading::Get()) {
        loading->SetLoadingType(QXLoadingGroupType::FieldToSingle);
    }
    QXUIRoot::FadeIn(static_cast<int>(QXUIFadeType::LevelSelect), [this] {
        ChangeToField(QXFieldContentsType::LevelSelect, LevelselectStageListType::Normal);
    });
}

void QXSceneFramework_InGame::ChangeToField(QXFieldContentsType contents, LevelselectStageListType list) {
    auto argument = std::make_shared<QXSceneArgumentData_NewField>();
    argument->IsPlayShowAnimation = false;
    argument->ShowFieldContentsType = contents;
    argument->LevelSelectStageListType = list;
    if (!NextScene(QXSceneDefines::QXSceneType::InField, argument, false, LoadingShowType::None)) {
        eng::Log::Error("the in-game scene cannot return to the field: no field scene takes the switch");
    }
}

// Must cope with a scene that never got a setting, so each member is tested before it is released.
void QXSceneFramework_InGame::OnRelease() {
    if (QXInputHelper* input = Module::SGT<QXInputHelper>::Instance()) {
        input->Remove(this);
    }
    tk::EventSystem::GlobalClick().Clear();
    tk::EventSystem::GlobalDragStart().Clear();
    // The scale is set through a static call and does not belong to this scene, so a changed value
    // could carry over into the next one.
    QXTime::SetTimeScale(1.0f);
    if (m_IsRegistered) {
        for (MsgType type : kUnregisterOrder) {
            UnregistReceiver(QXMessagePack::ToId(type));
        }
        m_IsRegistered = false;
    }
    m_SettingData.reset();
    // Users go before what they were given: the stage logic holds the effect factory, tutorial,
    // sound system and HUD from LoadStage, and the factory was given the sound system and HUD.
    // Keep this order when adding a member.
    if (m_IngameSystem) {
        m_IngameSystem->Release();
        m_IngameSystem.reset();
    }
    if (m_EffectFactory) {
        m_EffectFactory->Release();
        m_EffectFactory.reset();
    }
    if (m_TutorialSystem) {
        m_TutorialSystem->Release();
        m_TutorialSystem.reset();
    }
    if (m_SoundSystem) {
        m_SoundSystem->Release();
    }
    m_SoundSystem.Reset();
    if (m_IngameMain) {
        m_IngameMain->Clear();
        m_IngameMain->SetActive(false);
        m_IngameMain.Reset();
    }
    // These static calls stand outside the checks, so they also run when no stage was set up.
    QXUIBlockCache::DestroyBlockObjectAll();
    QXUIEffect::DeactiveActiveListAll();
}
