/*
 * Runs one stage without the rest of the app: Create puts the component on its own object, and
 * Start launches the Boot coroutine, which goes through BootServices, LoadStage and BeginStage
 * with an end-of-frame wait between them. Once m_IsReady is set, Update drives the in-game system
 * and OnMessageProc may swap m_SettingData and run PrepareStage and BeginStage again on the same
 * objects. Release undoes the setup, users before the things they use, and saves the local data
 * last.
 */
#include "devtools/stage/QXDevStage.h"

#include "app/messages/MsgType.h"
#include "app/messages/QXMessageDelivery.h"
#include "app/messages/packets/QXMsgStartStageImmediate.h"
#include "app/resources/QXResourceCache.h"
#include "app/scene/QXSceneFramework_InGame.h"
#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "app/util/render/QXFontLoader.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "ingame_view/block/QXUIBlock.h"
#include "ingame_view/block/QXUIBlockCache.h"
#include "ingame_view/effect/QXUIEffect.h"
#include "ingame_view/effect/QXUIEffectCache.h"
#include "ingame_view/effect/QXUIEffectFactory.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/property/QXGamePropertyData.h"
#include "meta/save/QXLocalDB.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/sound/QXIngameSoundSystem.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"
#include "puzzle/system/QXIngameSystem.h"
#include "screens/tutorial/QXTutorialSystem.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagManager.h"
#include "tagdata/strings/QXTagStringConvert.h"
#include "toolkit/core/UICamera.h"
#include "ui/root/QXUIRoot.h"
#include "ui/screen/QXSafeRect.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// Names must be lower case: ParseFieldType lowers its input before comparing, so an entry with a
// capital would never match.
constexpr std::array<std::pair<std::string_view, QXFieldType>, 4> kFieldNames = {{
    {"normal", QXFieldType::Normal},
    {"hard", QXFieldType::Hard},
    {"daily", QXFieldType::Daily},
    {"dailyrandom", QXFieldType::DailyRandom},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

int MessageId(QXMessagePack::MsgType type) {
    return QXMessagePack::ToId(type);
}

} // namespace

// Matches the whole text against each name or the enum value as std::to_string writes it, so
// "Hard" is found, while a number with a leading zero or a space is not. Anything else gives
// nullopt.
std::optional<QXFieldType> QXDevStage::ParseFieldType(std::string_view text) {
    const std::string lower = Lower(text);
    for (const auto& [name, type] : kFieldNames) {
        if (lower == name || lower == std::to_string(static_cast<int>(type))) {
            return type;
        }
    }
    return std::nullopt;
}

QXDevStage* QXDevStage::Create(QXFieldType fieldType, int level) {
    eng::Object* object = eng::World::Get().CreateObject(ObjectName, nullptr);
    object->SetKeepAcrossScenes(true);
    // The fields are filled in after AddComponent. That is early enough, because LoadStage is the
    // first to read them and Boot reaches it only after an end-of-frame wait.
    auto* stage = object->AddComponent<QXDevStage>();
    stage->m_FieldType = fieldType;
    stage->m_Level = level;
    return stage;
}

// Constructor and destructor are defined here, where the classes the header only forward-declares
// are complete; the unique_ptr members need that to delete their objects.
QXDevStage::QXDevStage() = default;
QXDevStage::~QXDevStage() = default;

void QXDevStage::Start() {
    StartTask(Boot());
}

// Runs from the first frame, so each service is checked: until BootServices has made them there is
// nothing to update. Messages go first and the stage last.
void QXDevStage::Update() {
    if (QXMessageDelivery* messages = Module::SGT<QXMessageDelivery>::Instance()) {
        messages->Update();
    }
    if (QXUserDataManager* users = Module::SGT<QXUserDataManager>::Instance()) {
        users->Update();
    }
    if (m_LocalDB) {
        m_LocalDB->Update();
    }
    // The in-game system exists before it may run: LoadStage creates it, but StartGame comes a
    // frame later. m_IsReady keeps it still until then, and for good if the load fails.
    if (m_IsReady && m_IngameSystem) {
        m_IngameSystem->Update();
    }
}

void QXDevStage::OnDestroy() {
    Release();
}

// A step that fails ends the coroutine with m_IsReady still false, so the in-game system is never
// updated and OnMessageProc drops what it gets.
eng::Task QXDevStage::Boot() {
    if (!BootServices()) {
        co_return;
    }
    co_await eng::EndOfFrame();
    if (!LoadStage()) {
        co_return;
    }
    co_await eng::EndOfFrame();
    // Set before BeginStage, so a message that arrives while the stage starts is already handled.
    m_IsReady = true;
    m_IngameMain->PlayBottomWaveBGTween();
    BeginStage();
}

// What the boot does for the whole app, as far as a stage leans on it.
bool QXDevStage::BootServices() {
    // Later steps lean on earlier ones: the data set is loaded for the translate type chosen above
    // it, and the block and effect caches hang below the UI root. Returning false leaves what was
    // set up so far to Release.
    QXResources::Initialize();
    QXResourceCache::Initialize();
    QXUIRoot* root = QXUIRoot::Create();
    if (root == nullptr) {
        return false;
    }
    QXSafeRect::Init();

    QXGamePropertyData* properties = QXGamePropertyData::Create();
    if (properties == nullptr) {
        return false;
    }
    Module::SGT<QXGamePropertyData>::Set(properties);
    properties->InitDebugInfo();

    QXSystemInfo::InitLocale();
    QXSystemInfo::LoadTranslateType();
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Release);
    QXTag::QXGameTagBindings::Install();
    auto* tags = Module::SGT<QXTag::QXTagManager>::Create();
    // The load can fail in two ways, a null result or an exception; both are logged and end the
    // boot, so no exception leaves the coroutine from here.
    try {
        if (tags->LoadBinaryData(QXSystemInfo::GetTranslateType()) == nullptr) {
            eng::Log::Error("the stage cannot start: the data set does not load");
            return false;
        }
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("the stage cannot start: the data set is damaged: ") + error.what());
        return false;
    }
    // The manager is looked up at each call instead of being captured, so a text asked for when
    // there is no manager gives nullopt and not a stale pointer.
    QXTextLookup::SetSource([](std::uint32_t id) -> std::optional<std::string> {
        const auto* manager = Module::SGT<QXTag::QXTagManager>::Instance();
        return manager != nullptr ? QXTag::QXTagStringConvert::GetText(manager->GetStringManager(), id)
                                  : std::nullopt;
    });

    QXAnalytics::Initialize();
    // m_LocalDB owns the database and SGT gets only the raw pointer, which is why Release clears
    // the SGT entry before it destroys the object.
    m_LocalDB = std::make_unique<QXLocalDB>();
    m_LocalDB->Initialize();
    m_LocalDB->Load();
    Module::SGT<QXLocalDB>::Set(m_LocalDB.get());
    Module::SGT<QXUserDataManager>::Create()->Initialize();
    Module::SGT<QXMessageDelivery>::Create()->Initialize();
    // These two ids are the ones OnMessageProc handles; Release unregisters the same pair, so keep
    // the three places in step.
    RegistReceiver(MessageId(QXMessagePack::MsgType::EndIngameStage));
    RegistReceiver(MessageId(QXMessagePack::MsgType::StartStageImmediate));
    QXIngameLocalData::Initialize();

    QXUIBlockCache::Initialize(root->CacheParent());
    QXUIEffectCache::Initialize(root->CacheParent());
    QXFontLoader::ApplyLanguageFont();
    return true;
}

// The in-game scene's load steps, less the tutorial's content.
bool QXDevStage::LoadStage() {
    m_SettingData = QXIngameDataFactory::CreateSettingData(m_FieldType, m_Level);
    if (!m_SettingData) {
        eng::Log::Error("the stage cannot start: no stage " + std::to_string(m_Level) + " of that kind");
        return false;
    }
    QXUIRoot* root = QXUIRoot::Get();

    eng::Object* soundObject = eng::World::Get().CreateObject("IngameSoundSystem", nullptr);
    m_SoundSystem = soundObject->AddComponent<QXIngameSoundSystem>();
    m_SoundSystem->Initialize();

    m_IngameMain = QXUIIngameMain::Create();
    if (m_IngameMain == nullptr) {
        return false;
    }
    m_IngameMain->SetParent(root->IngameParent());
    m_IngameMain->SetActive(true);
    // The third callback looks at m_IngameSystem when it is called, because the system is created
    // further down. It restarts the stage only while the system waits for input, so a request in
    // the middle of a move is ignored.
    m_IngameMain->Initialize([] {}, [] {},
                             [this] {
                                 if (m_IngameSystem && m_IngameSystem->IsWaitingForInput()) {
                                     m_IngameSystem->RestartStage();
                                 }
                             },
                             m_SoundSystem);
    m_IngameMain->InitViewPorts(root->UICamera() ? root->UICamera()->Camera() : nullptr,
                                root->ViewPortTopLeft(), root->ViewPortBottomRight());

    // Comes after the view, whose three effect parents it takes.
    m_EffectFactory = std::make_unique<QXUIEffectFactory>();
    m_EffectFactory->Initialize(m_SoundSystem, root->UICamera() ? root->UICamera()->Camera() : nullptr,
                                m_IngameMain->GetUILowEffectParent(),
                                m_IngameMain->GetUIMediumDepthEffectParent(),
                                m_IngameMain->GetUIHighDepthEffectParent(), m_IngameMain);

    m_TutorialSystem = std::make_unique<QXTutorialSystem>();
    m_TutorialSystem->Initialize(root->TutorialParent());

    // Done before PrepareStage, so the setting data already carries the saved progress when
    // SetupStage reads it.
    QXSceneFramework_InGame::AttachSavedProgress(*m_SettingData);
    m_IngameSystem = std::make_unique<QXIngameSystem>();
    // The system receives raw pointers to the view, tutorial, sound and effect objects, so they
    // must all exist by now and outlive it.
    if (!m_IngameSystem->Initialize(m_IngameMain, m_TutorialSystem.get(), m_SoundSystem,
                                    m_EffectFactory.get(), false)) {
        eng::Log::Error("the stage cannot start: the stage logic does not initialise");
        return false;
    }
    PrepareStage();
    QXUIEffect::DeactiveActiveListAll();
    m_IngameSystem->ClearTutorialFocus();
    m_IngameSystem->EnableTutorialUpdate();
    return true;
}

// Shared by the first load and both messages. m_SettingData must be set: SetupStage gets a raw
// pointer, and the member is what keeps the data alive. The time scale goes back to 1 so that a
// slowed or sped-up stage does not pass it on.
void QXDevStage::PrepareStage() {
    eng::Time::SetTimeScale(1.0);
    m_IngameSystem->SetupStage(m_SettingData.get());
}

void QXDevStage::BeginStage() {
    m_IngameSystem->StartGame();
}

// StartStageImmediate brings its own setting data. EndIngameStage builds it anew from m_FieldType
// and m_Level, which still hold what Create was given.
void QXDevStage::OnMessageProc(const QXMessagePacket& packet) {
    if (!m_IsReady) {
        return;
    }
    if (packet.MessageID == MessageId(QXMessagePack::MsgType::StartStageImmediate)) {
        // The id fixes the packet's class.
        const auto& start = static_cast<const QXMessagePack::QXMsgStartStageImmediate&>(packet);
        if (!start.IngameSettingData) {
            return;
        }
        // Shares ownership, so the data stays valid after the packet is gone.
        m_SettingData = start.IngameSettingData;
        PrepareStage();
        BeginStage();
        // Gives the new stage its first update at once instead of on the component's next Update.
        m_IngameSystem->Update();
    } else if (packet.MessageID == MessageId(QXMessagePack::MsgType::EndIngameStage)) {
        // There is no field to go back to: the same stage starts again.
        m_SettingData = QXIngameDataFactory::CreateSettingData(m_FieldType, m_Level);
        if (m_SettingData) {
            PrepareStage();
            BeginStage();
        }
    }
}

// The guards let this run after a boot that stopped half-way. The in-game system goes first
// because it was given pointers to the objects released after it.
void QXDevStage::Release() {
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
    if (m_IngameMain != nullptr) {
        m_IngameMain->Clear();
        m_IngameMain = nullptr;
    }
    QXUIBlockCache::DestroyBlockObjectAll();
    QXUIEffect::DeactiveActiveListAll();
    // The delivery may already be gone when the app shuts down; there is then nothing to
    // unregister from.
    if (Module::SGT<QXMessageDelivery>::Instance() != nullptr) {
        UnregistReceiver(MessageId(QXMessagePack::MsgType::EndIngameStage));
        UnregistReceiver(MessageId(QXMessagePack::MsgType::StartStageImmediate));
    }
    QXIngameLocalData::Release();
    if (m_LocalDB) {
        // Save needs the live object, and SGT must forget the pointer before reset deletes what it
        // points to.
        m_LocalDB->Save();
        Module::SGT<QXLocalDB>::Clear();
        m_LocalDB.reset();
    }
}
