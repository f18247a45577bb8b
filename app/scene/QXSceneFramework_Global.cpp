/*
 * Brings up and takes down the services the whole app shares. OnCreate makes the first of them,
 * OnPrepareLoad readies the save store and the preload, and OnFillLoadList queues the rest as
 * steps, each ending with a wait so that frames pass between them. OnLoadDone sets the boot flag,
 * which opens OnUpdate; OnRelease takes the services down and clears the flag. Many of them live
 * in Module::SGT, whose Instance can give null, so OnUpdate checks each one it gets there before
 * use.
 */
#include "app/scene/QXSceneFramework_Global.h"

#include "app/input/QXInputHelper.h"
#include "app/input/QXInputLocker.h"
#include "app/messages/QXMessageDelivery.h"
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "app/scene/QXPendingServices.h"
#include "app/scene/load/QXLoadFunctionDataList.h"
#include "app/single/SGT.h"
#include "app/sound/QXSoundManager.h"
#include "app/text/QXTextLookup.h"
#include "app/time/QXTime.h"
#include "app/tracker/QXTracker.h"
#include "app/util/render/QXFontLoader.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/platform/App.h"
#include "engine/task/Waits.h"
#include "ingame_view/block/QXUIBlock.h"
#include "ingame_view/block/QXUIBlockCache.h"
#include "ingame_view/effect/QXUIEffectCache.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/contents/QXContentsEventProcess.h"
#include "meta/option/QXOptionSystem.h"
#include "meta/property/QXGamePropertyData.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/login/QXPlatform.h"
#include "platform/mail/QXMailSender.h"
#include "platform/push/QXLocalPushManager.h"
#include "platform/push/QXLocalPushRegister.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/stage/QXBlockPropertyData.h"
#include "puzzle/tables/skill/QXSkillPropertyData.h"
#include "screens/popup/QXPopupManager.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/game/QXVersion.h"
#include "tagdata/manager/QXTagManager.h"
#include "tagdata/strings/QXTagStringConvert.h"
#include "ui/loading/QXUILetterBox.h"
#include "ui/loading/QXUITitle.h"
#include "ui/root/QXUIRoot.h"

#include <exception>
#include <string>

namespace {

using QXTag::QXTagManager;

QXTagManager* Tags() {
    return Module::SGT<QXTagManager>::Instance();
}

// Looks the manager up on every call instead of holding it, so the function can stay installed as
// the text source when the manager is gone; it then gives no text.
std::optional<std::string> TagText(std::uint32_t id) {
    const QXTagManager* tags = Tags();
    return tags != nullptr ? QXTag::QXTagStringConvert::GetText(tags->GetStringManager(), id) : std::nullopt;
}

} // namespace

// Defined here because destroying m_PopupManager needs the complete QXPopupManager type.
QXSceneFramework_Global::QXSceneFramework_Global() = default;
QXSceneFramework_Global::~QXSceneFramework_Global() = default;

void QXSceneFramework_Global::OnCreate() {
    QXTime::SetTimeScale(1.0f);
    // Game code quits through the system information; the run then ends after
    // the frame, through the release.
    QXSystemInfo::SetApplicationQuit([] { eng::App::RequestQuit(); });
    // No settings file leaves the built-in key, which is what a fresh install has.
    QXKey::LoadSettings();
    QXResources::Initialize();
    QXResourceCache::Initialize();
    Module::SGT<QXMessageDelivery>::Create()->Initialize();
    Module::SGT<QXInputHelper>::Create("InputHelper", true);
    QXLocalPushManager::Initialize();
    QXLocalPushManager::ClearDisplayed();
    QXTag::QXGameTagBindings::Install();
    Module::SGT<QXTagManager>::Create();
    QXTextLookup::SetSource(TagText);
    // Create makes the component, and SGT then takes its object as the shared instance. When
    // Create gives null, nothing is registered and the boot goes on.
    if (QXGamePropertyData* properties = QXGamePropertyData::Create()) {
        Module::SGT<QXGamePropertyData>::Create(&properties->GetObject(), "GamePropertyData")
            ->InitDebugInfo();
    }
    QXFontLoader::ApplyLanguageFont();
    if (QXUILetterBox* letterBox = QXUILetterBox::Create()) {
        Module::SGT<QXUILetterBox>::Create(&letterBox->GetObject(), "LetterBox")->UpdateDevelopMode();
    }
    // The root outlives scene switches. The title hangs below it, and later steps take the parents
    // of the popups and of both view caches from it.
    if (QXUIRoot* root = QXUIRoot::Create()) {
        root->GetObject().SetKeepAcrossScenes(true);
        QXUITitle::Create(root->TitleParent());
    }
}

// The counts of the tag load and of the preload are both reset here, so progress does not start
// from old values. Without this Prepare, PreloadResourcesStep would have no list to walk.
void QXSceneFramework_Global::OnPrepareLoad() {
    if (QXTagManager* tags = Tags()) {
        tags->SetCurLoadCount(0);
    }
    Module::SGT<QXLocalDB>::Create()->Initialize();
    m_ResourceCacheInitializer.Prepare();
}

// The preload goes last, as it takes a frame for each asset it loads. LoadTagTables adds either
// two steps or none between the version and the platform.
void QXSceneFramework_Global::OnFillLoadList(QXLoadFunctionDataList& loadList) {
    // The steps are members: a coroutine lambda's captures would die before it runs.
    const auto add = [&](const char* name, eng::Task (QXSceneFramework_Global::*step)()) {
        // The add lambda is gone by the time a step runs, so the stored function copies this and
        // step instead of referring to them.
        loadList.Add(QXLoadFunction{name, [this, step](const QXLoadArgs&) { return (this->*step)(); }},
                     nullptr);
    };
    add("LoadVersionStep", &QXSceneFramework_Global::LoadVersionStep);
    LoadTagTables(loadList);
    add("InitPlatformStep", &QXSceneFramework_Global::InitPlatformStep);
    add("CreateIAPManagerStep", &QXSceneFramework_Global::CreateIAPManagerStep);
    add("CreateOnlineCheckerStep", &QXSceneFramework_Global::CreateOnlineCheckerStep);
    add("CreatePropertyDataStep", &QXSceneFramework_Global::CreatePropertyDataStep);
    add("CreateInputLockerAndAdsStep", &QXSceneFramework_Global::CreateInputLockerAndAdsStep);
    add("LoadOptionsAndSoundStep", &QXSceneFramework_Global::LoadOptionsAndSoundStep);
    add("InitUserDataStep", &QXSceneFramework_Global::InitUserDataStep);
    add("CreatePopupManagerStep", &QXSceneFramework_Global::CreatePopupManagerStep);
    add("InitEffectCacheStep", &QXSceneFramework_Global::InitEffectCacheStep);
    add("InitBlockCacheStep", &QXSceneFramework_Global::InitBlockCacheStep);
    add("FillBlockExtInfoPoolStep", &QXSceneFramework_Global::FillBlockExtInfoPoolStep);
    add("InitBGMStep", &QXSceneFramework_Global::InitBGMStep);
    add("PreloadResourcesStep", &QXSceneFramework_Global::PreloadResourcesStep);
}

// Read while the list is filled: the text form all at once, the binary form's
// root and strings now and its categories in two steps of their own here.
void QXSceneFramework_Global::LoadTagTables(QXLoadFunctionDataList& loadList) {
    QXTagManager* tags = Tags();
    const auto language = QXSystemInfo::GetTranslateType();
    try {
        // The text form is complete on return, so it needs no steps of its own.
        if (QXSystemInfo::GetTagLoadType() != QXTagLoadType::Release) {
            tags->LoadTextData(language, QXSystemInfo::IsEditor(), 0);
            return;
        }
        tags->LoadBinaryRoot(QXTagManager::BinaryRootPath, language, false, 0);
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("the data set does not load: ") + error.what());
        // After a failed read neither category step is queued, and the boot goes on with the steps
        // that follow.
        return;
    }
    // Comes before the steps are added, since both of them work only while IsBinaryLoadRunning
    // holds.
    tags->QueueBinaryCategoryLoad();
    loadList.Add(
        QXLoadFunction{"LoadTagCategories", [this](const QXLoadArgs&) { return LoadTagCategoriesStep(); }},
        nullptr);
    loadList.Add(QXLoadFunction{"FinishTagLoad", [this](const QXLoadArgs&) { return FinishTagLoadStep(); }},
                 nullptr);
}

// One category file a frame; a damaged one is logged and the boot goes on.
eng::Task QXSceneFramework_Global::LoadTagCategoriesStep() {
    QXTagManager* tags = Tags();
    try {
        // Ends when the load stops running, the count reaches its total or StepBinaryLoad returns
        // false; what is left falls to FinishTagLoadStep.
        while (tags->IsBinaryLoadRunning() && tags->CurLoadCount() < tags->TotalLoadCount() &&
               tags->StepBinaryLoad()) {
            co_await eng::EndOfFrame();
        }
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("a data set category is damaged: ") + error.what());
    }
    // Stands outside the try block because C++ allows no co_await in a catch handler; a failed
    // load gives up its frame here too.
    co_await eng::EndOfFrame();
}

// Runs what remains of the binary load with no wait between its steps. It also carries on after a
// damaged category has ended the step before, if the load is still running; another damaged one
// ends this loop too.
eng::Task QXSceneFramework_Global::FinishTagLoadStep() {
    QXTagManager* tags = Tags();
    try {
        while (tags->IsBinaryLoadRunning() && tags->StepBinaryLoad()) {
        }
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("a data set category is damaged: ") + error.what());
    }
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::LoadVersionStep() {
    if (const QXVersion* version = QXVersion::GetVersion()) {
        QXSystemInfo::SetBuildVersion(version->BuildVersion);
    }
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::InitPlatformStep() {
    QXPlatform::CreateAndInit();
    // The tracker starts after the analytics, and ReleaseAll stops it before them.
    QXAnalytics::Initialize();
    QXTracker::Initialize();
    QXPendingServices::CreateGameCenterManager();
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::CreateIAPManagerStep() {
    QXPendingServices::CreateIAPManager();
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::CreateOnlineCheckerStep() {
    QXPendingServices::CreateOnlineChecker();
    co_await eng::EndOfFrame();
}

// The two tables do not depend on each other: if one cannot be made, the other is still
// registered.
eng::Task QXSceneFramework_Global::CreatePropertyDataStep() {
    if (QXSkillPropertyData* skills = QXSkillPropertyData::Create()) {
        Module::SGT<QXSkillPropertyData>::Create(&skills->GetObject(), "SkillPropertyData");
    }
    if (QXBlockPropertyData* blocks = QXBlockPropertyData::Create()) {
        Module::SGT<QXBlockPropertyData>::Create(&blocks->GetObject(), "BlockPropertyData");
    }
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::CreateInputLockerAndAdsStep() {
    if (eng::Object* locker = QXInputLocker::Create()) {
        Module::SGT<QXInputLocker>::Create(locker, "InputLocker");
    }
    QXPendingServices::CreateAdsManager();
    co_await eng::EndOfFrame();
}

// The options load first because both mutes come from them. A sound manager that exists already is
// kept and just has its mutes set. The option m_SFXMute sets the UI mute.
eng::Task QXSceneFramework_Global::LoadOptionsAndSoundStep() {
    QXOptionSystem* options = Module::SGT<QXOptionSystem>::Create();
    options->Load();
    QXSoundManager* sound = Module::SGT<QXSoundManager>::Instance();
    if (sound == nullptr) {
        sound = Module::SGT<QXSoundManager>::Create("SoundManager", true);
    }
    sound->SetBGMMute(options->GetSoundOption().m_MasterBGMMute);
    sound->SetUIMute(options->GetSoundOption().m_SFXMute);
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::InitUserDataStep() {
    QXContentsEventProcess::Initialize();
    QXIngameLocalData::Initialize();
    Module::SGT<QXUserDataManager>::Create()->Initialize();
    co_await eng::EndOfFrame();
}

// This manager is a member and not an SGT instance, so OnRelease frees it by itself. Without a UI
// root it is still initialized, but no parent is set for its popups.
eng::Task QXSceneFramework_Global::CreatePopupManagerStep() {
    m_PopupManager = std::make_unique<QXPopupManager>();
    m_PopupManager->Initialize();
    if (const QXUIRoot* root = QXUIRoot::Get()) {
        m_PopupManager->SetPopupRoot(root->PopupParent());
    }
    co_await eng::EndOfFrame();
}

// With no UI root the cache is not initialized and the boot goes on; the same holds for the block
// cache.
eng::Task QXSceneFramework_Global::InitEffectCacheStep() {
    if (const QXUIRoot* root = QXUIRoot::Get()) {
        QXUIEffectCache::Initialize(root->CacheParent());
    }
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::InitBlockCacheStep() {
    if (const QXUIRoot* root = QXUIRoot::Get()) {
        QXUIBlockCache::Initialize(root->CacheParent());
    }
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::FillBlockExtInfoPoolStep() {
    for (int i = 0; i < BlockExtInfoPoolSize; ++i) {
        QX3MBlockExtInfo::ReturnToPool(QX3MBlockExtInfo::Take());
    }
    co_await eng::EndOfFrame();
}

eng::Task QXSceneFramework_Global::InitBGMStep() {
    QXPendingServices::InitializeBGM();
    co_await eng::EndOfFrame();
}

// Waits for the whole preload, so the step ends after the list is done and the initializer object
// has been given up for destruction.
eng::Task QXSceneFramework_Global::PreloadResourcesStep() {
    co_await m_ResourceCacheInitializer.Run();
}

// Until this flag is set OnUpdate returns at once, because services it drives are still being made
// by the load steps.
eng::Task QXSceneFramework_Global::OnLoadDone() {
    QXSystemInfo::SetBootCompleted(true);
    co_await eng::EndOfFrame();
}

void QXSceneFramework_Global::OnUpdate() {
    if (!QXSystemInfo::IsBootCompleted()) {
        return;
    }
    QXPendingServices::UpdateBGM();
    if (QXMessageDelivery* messages = Module::SGT<QXMessageDelivery>::Instance()) {
        messages->Update();
    }
    if (QXUserDataManager* users = Module::SGT<QXUserDataManager>::Instance()) {
        users->Update();
    }
    if (QXLocalDB* localDB = Module::SGT<QXLocalDB>::Instance()) {
        localDB->Update();
    }
    QXMailSender::Update();
    // The cache clock gets no time from here during the boot, so loading does not use up the 1200
    // of cache life of preloaded assets.
    QXResourceCache::Update();
}

// Local pushes are meant for the time away: a pause refreshes their schedule, and coming back
// cancels them and clears those on display.
void QXSceneFramework_Global::OnAppPause(bool paused) {
    if (paused) {
        QXLocalPushRegister::RefreshSchedule();
        return;
    }
    QXLocalPushRegister::CancelAll();
    QXLocalPushManager::ClearDisplayed();
}

// The order matters. Popups go first, while the parent they were given still exists, and the view
// caches and the title go before the root they hang from. The flag is cleared last, and OnUpdate
// then stays idle until another boot completes.
void QXSceneFramework_Global::OnRelease() {
    if (m_PopupManager) {
        m_PopupManager->Release();
        m_PopupManager.reset();
    }
    ReleaseAll();
    QX3MBlockExtInfo::ClearPool();
    QXUIBlockCache::Release();
    QXPendingServices::FreeFieldMain();
    QXUIIngameMain::FreeInstance();
    QXUIEffectCache::Release();
    QXPendingServices::ReleaseBGM();
    QXUITitle::FreeInstance();
    QXUIRoot::FreeInstance();
    QXSystemInfo::SetBootCompleted(false);
}

// Sound, user data, save store and tags each get a closing call before they are destroyed. The
// user data goes before the save store, so the store still exists while it is released. The tag
// manager goes later still, so texts can be looked up until then.
void QXSceneFramework_Global::ReleaseAll() {
    QXResourceCache::Clear();
    QXLocalPushManager::Release();
    QXIngameLocalData::Release();
    Module::SGT<QXInputHelper>::Destroy();
    QXPendingServices::ReleaseAdsManager();
    if (QXSoundManager* sound = Module::SGT<QXSoundManager>::Instance()) {
        sound->Clear();
        Module::SGT<QXSoundManager>::Destroy();
    }
    QXPendingServices::DestroyIAPManager();
    Module::SGT<QXInputLocker>::Destroy();
    Module::SGT<QXBlockPropertyData>::Destroy();
    Module::SGT<QXSkillPropertyData>::Destroy();
    QXPendingServices::ReleaseGameCenterManager();
    Module::SGT<QXGamePropertyData>::Destroy();
    Module::SGT<QXMessageDelivery>::Destroy();
    if (QXUserDataManager* users = Module::SGT<QXUserDataManager>::Instance()) {
        users->Release();
        Module::SGT<QXUserDataManager>::Destroy();
    }
    if (QXLocalDB* localDB = Module::SGT<QXLocalDB>::Instance()) {
        localDB->Shutdown();
        Module::SGT<QXLocalDB>::Destroy();
    }
    QXPlatform::Release();
    Module::SGT<QXOptionSystem>::Destroy();
    if (QXTagManager* tags = Tags()) {
        tags->Clear();
        Module::SGT<QXTagManager>::Destroy();
    }
    QXMailSender::Shutdown();
    QXTracker::Release();
    QXAnalytics::Release();
}
