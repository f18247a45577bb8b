/*
 * Owns the parts of a running stage, wires them together, drives them frame by frame and tears
 * them down. Initialize builds the lasting parts; SetupStage then gives each start a new process,
 * clears the earlier play, lays out the board and refreshes the views, after which StartGame hands
 * control to the process. The undo and hint buttons only queue commands, which Update feeds
 * through before the process, the tutorial and the rendering. A restart is sent as a new start
 * with newly requested setting data. The setting data is borrowed, so it must outlive its use
 * here.
 */
#include "puzzle/system/QXIngameSystem.h"

#include "engine/io/Log.h"

#include "app/single/SGT.h"
#include "ingame_view/board/QXUIBoard.h"
#include "ingame_view/board/QXUICellObject_Board.h"
#include "ingame_view/effect/QXUIEffect.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/property/QXGamePropertyData.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXPlayerTutorial.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/analytics/QXAnalyticsLogic.h"
#include "platform/iap/QXIAPLogic.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/actor/QXIngameActorManager.h"
#include "puzzle/actor/QXIngameGradePointCalculator.h"
#include "puzzle/block/QXIngameBlockProcess.h"
#include "puzzle/board/QX3MBlockUtil.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/command/QXExecuteCommandInfo.h"
#include "puzzle/command/QXInputCommandData.h"
#include "puzzle/command/QXInputCommandProcess.h"
#include "puzzle/command/QXPlayerInputController.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/path/QXTilePathPropInfo.h"
#include "puzzle/process/QXInGameProcessSingle.h"
#include "puzzle/process/QXIngameProcessorFactory.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/render/block/QXRenderBlock.h"
#include "puzzle/render/block/QXRenderBlockManager.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXStageSaveData.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"
#include "puzzle/system/QXInGameTurnController.h"
#include "puzzle/system/QXIngameStageLayout.h"
#include "screens/tutorial/QXTutorialSystem.h"
#include "ui/screen/QXSafeRect.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

namespace {

// These bound only StepSnapSize; the scatter takes its limits from QXIngameStageLayout and
// QX3MBoard.
constexpr int ms_MinSnapSize = 5;
constexpr int ms_MaxSnapSize = 200;

QXUIBoard* BoardView(const QXUIIngameMain* hud) {
    return hud ? hud->m_UIBoard : nullptr;
}

// Finds the highest count first and then collects every tile that reaches it, in board order.
// Counts of 3, 0, 3 and 1 give the ids of the first and third tiles.
template <typename Count> std::vector<int32_t> MostCounted(const QX3MBoard* board, Count count) {
    std::vector<int32_t> ids;
    if (!board) {
        return ids;
    }
    int most = 0;
    for (int i = 0; i < board->BlockCount(); ++i) {
        most = std::max(most, count(*board->GetBlockByIndex(i)));
    }
    // With no tile counted even once, all would tie at zero; an empty list is returned instead.
    if (most <= 0) {
        return ids;
    }
    for (int i = 0; i < board->BlockCount(); ++i) {
        const QX3MBlock& tile = *board->GetBlockByIndex(i);
        if (count(tile) == most) {
            ids.push_back(tile.m_Id);
        }
    }
    return ids;
}

} // namespace

QXIngameSystem::QXIngameSystem() = default;

// May follow an explicit Release, because that method checks each part before using it.
QXIngameSystem::~QXIngameSystem() {
    Release();
}

// The parts hand each other raw pointers, so each is created before the parts that receive it. The
// HUD may be null, and the views taken from it are then passed on as null.
bool QXIngameSystem::Initialize(QXUIIngameMain* ingameMain, QXTutorialSystem* tutorialSystem,
                                QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory,
                                bool isNoPresentation) {
    m_IngameMain = ingameMain;
    if (m_IngameMain) {
        // The callbacks hold a plain pointer to this object, so the HUD may call them only while
        // it lives.
        m_IngameMain->SetSnapCheatFunc([this](bool up) { StepSnapSize(up); },
                                       [this](int space, int board) { AssignSnapCounts(space, board); });
        m_IngameMain->SetBrickBtnFunc([this] { OnClickUndo(); });
        m_IngameMain->SetHintFunc([this] { OnClickHint(); });
    }

    m_EffectFactory = effectFactory;
    m_InfoData = std::make_unique<QXIngameInfoData>();
    m_CommandInfo = std::make_unique<QXExecuteCommandInfo>();
    m_CommandInfo->Initialize();
    m_SoundSystem = soundSystem;

    m_Random = std::make_unique<QXRandom>();
    m_Random->Initialize();
    m_Board = std::make_unique<QX3MBoard>();
    m_Board->Initialize();
    m_TilePathPropInfo = std::make_unique<QXTilePathPropInfo>();
    m_TilePathPropInfo->Initialize(m_Board.get());
    m_ActorManager = std::make_unique<QXIngameActorManager>();
    m_ActorManager->Initialize();
    m_InputCommandProcess = std::make_unique<QXInputCommandProcess>();
    m_TurnController = std::make_unique<QXInGameTurnController>();
    m_TurnController->Initialize();

    m_CellPosCalculator = std::make_unique<QXCellPosCalculator>();
    m_CellPosCalculator->Initialize(m_IngameMain ? m_IngameMain->BlockNormalDepthParent() : nullptr,
                                    m_Board.get(),
                                    m_IngameMain ? m_IngameMain->GetBottomColliderWidget() : nullptr);

    m_TutorialSystem = tutorialSystem;
    m_PlayerInputController = std::make_unique<QXPlayerInputController>();
    m_PlayerInputController->Initialize(m_InputCommandProcess.get());

    // Both objects exist in either mode, so that ResetStage and ApplySetting can use them without
    // a check. They are created before either is initialised because each is given a pointer to
    // the other.
    m_RenderProcess = std::make_unique<QXIngameRenderProcess>();
    m_RenderBlockManager = std::make_unique<QXRenderBlockManager>();
    if (isNoPresentation) {
        // Never bound to views: what the moves queue for presentation is dropped.
        m_RenderProcess->SetNoPresentation(true);
    } else {
        m_RenderBlockManager->Initialize(
            m_IngameMain ? m_IngameMain->BlockNormalDepthParent() : nullptr, m_PlayerInputController.get(),
            m_Random.get(), m_CellPosCalculator.get(), BoardView(m_IngameMain), m_RenderProcess.get(),
            m_TutorialSystem, m_SoundSystem, m_EffectFactory, m_InfoData.get());
        m_RenderProcess->Initialize(m_Board.get(), m_RenderBlockManager.get(), m_IngameMain,
                                    m_ActorManager.get(), m_Random.get(), m_CellPosCalculator.get(),
                                    m_InfoData.get(), m_TilePathPropInfo.get(), m_SoundSystem,
                                    m_EffectFactory, false);
    }

    m_GradePointCalculator = std::make_unique<QXIngameGradePointCalculator>();
    m_GradePointCalculator->Initialize(m_ActorManager.get(), m_InfoData.get());
    m_MatchingFinder = std::make_unique<QXBlockMatchingFinder>();
    m_MatchingFinder->Initialize(m_Board.get());
    m_BlockProcess = std::make_unique<QXIngameBlockProcess>();
    m_BlockProcess->Initialize(m_Board.get(), m_InfoData.get(), m_RenderProcess.get(),
                               m_MatchingFinder.get());

    // Comes after the calculator was initialised with the board, which Bind requires.
    m_Layout = std::make_unique<QXIngameStageLayout>();
    m_Layout->Bind(m_Board.get(), m_Random.get(), m_CellPosCalculator.get());
    return true;
}

void QXIngameSystem::SetupStage(QXIngameSettingData* settingData) {
    // The scene leaves the stage on a start without setting data.
    if (!settingData || !settingData->StageMapInfo || !m_Board) {
        return;
    }
    QXUIEffect::DeactiveActiveListAll();
    ApplySetting(settingData);
    // The views read the board and the info, so they are applied only once both describe the new
    // stage.
    ApplyViews();
    ClearTutorialFocus();
}

// The order carries the set-up: the process must exist before ResetStage makes it leave its
// processor, the seed must be set before SetupTiles draws the first rotation, and the board needs
// its size before entries are matched to its cells. The saved game comes last, as it moves tiles
// that have already been scattered.
void QXIngameSystem::ApplySetting(QXIngameSettingData* settingData) {
    m_SettingData = settingData;
    CreateProcess();
    ResetStage();
    CopyStageInfo();
    const QXIngameSettingStageMapInfo& map = *m_SettingData->StageMapInfo;
    m_Random->SetSeed(map.RandomSeed);
    CreatePlayers();
    const bool tutorialStart = IsTutorialStart();
    m_RenderProcess->SetTutorialStart(tutorialStart);
    m_Board->SetupBoard(map.BorderSizeX, map.BorderSizeY, map.UseSnapCount_Space, map.UseSnapCount_Board);
    m_Layout->SetupTiles(map.BlockInfoList);
    ScatterTiles(tutorialStart);
    // A save would move the tiles away from the places the tutorial start has just laid out.
    if (!tutorialStart) {
        RestoreSavedProgress();
    }
}

// Only empties the process. The object itself stays until CreateProcess replaces it or Release
// resets it.
void QXIngameSystem::ReleaseProcess() {
    if (!m_Process) {
        return;
    }
    m_Process->OnRelease();
    m_Process->ReleaseProcessors();
    m_Process->ClearReferences();
}

// Each start gets a new process, while the parts it works with are the lasting ones from
// Initialize. The factory is needed only during the process's own initialisation and is released
// right after it.
void QXIngameSystem::CreateProcess() {
    ReleaseProcess();
    m_Process = std::make_unique<QXInGameProcessSingle>();
    QXIngameProcessorReferences references;
    references.m_IngameSystem = this;
    references.m_GradePointCalculator = m_GradePointCalculator.get();
    references.m_BlockProcess = m_BlockProcess.get();
    references.m_PlayerInputController = m_PlayerInputController.get();
    references.m_InputCommandProcess = m_InputCommandProcess.get();
    references.m_InfoData = m_InfoData.get();
    references.m_RenderProcess = m_RenderProcess.get();
    references.m_Process = m_Process.get();
    references.m_Board = m_Board.get();
    references.m_MatchingFinder = m_MatchingFinder.get();
    references.m_TurnController = m_TurnController.get();
    references.m_IngameMain = m_IngameMain;
    references.m_Random = m_Random.get();
    references.m_ActorManager = m_ActorManager.get();
    references.m_TutorialSystem = m_TutorialSystem;
    references.m_CommandInfo = m_CommandInfo.get();
    references.m_SettingData = m_SettingData;
    QXIngameProcessorFactory factory;
    factory.Initialize(references);
    m_Process->Initialize(factory, m_SettingData, m_ActorManager.get(), m_InfoData.get(), m_Board.get(),
                          m_BlockProcess.get(), m_CommandInfo.get(), m_RenderProcess.get(),
                          m_TurnController.get(), m_PlayerInputController.get(), m_Random.get());
    factory.Release();
    // It was bound to the process that has just been replaced, so it is released and bound again
    // before the next Update can run a command.
    m_InputCommandProcess->Release();
    m_InputCommandProcess->Initialize(m_Process.get());
}

// Clears the lasting parts instead of rebuilding them, so anything new that keeps state from one
// stage to the next has to be reset here too.
void QXIngameSystem::ResetStage() {
    m_RenderBlockManager->Reset();
    m_RenderProcess->Reset();
    m_CommandInfo->Reset();
    m_TurnController->Reset();
    // Moves, rotations, hints and the first exactly matched tile, with -1 for none yet. These
    // values stand unless a fitting save replaces them later in the set-up.
    m_InfoData->SetCounters(0, 0, 0, -1);
    m_InfoData->ClearResultHold();
    m_ActorManager->Reset();
    m_BlockProcess->Reset();
    m_PlayerInputController->Reset();
    m_Process->ExitCurrentProcessor();
}

// RestartStage, RestartImmediately and AssignSnapCounts later take the field type and level from
// this copy, not from the setting data.
void QXIngameSystem::CopyStageInfo() {
    m_InfoData->SetFieldInfo(m_SettingData->FieldUID, m_SettingData->FieldLevel, m_SettingData->FieldType);
    m_InfoData->SetStageMapUID(m_SettingData->StageMapInfo->StageMapUID);
}

void QXIngameSystem::CreatePlayers() {
    // Without this, every start would add one more actor to those of the stages before.
    m_ActorManager->Clear();
    auto me = std::make_unique<QXIngameActor>();
    me->Initialize(QXPlayerType::Me, QXIngameActorManager::MyActorID);
    m_ActorManager->AddActor(std::move(me));
    m_ActorManager->Reset();
}

// Without user data or a tutorial record the answer is false, and the stage is laid out for the
// device and may restore its save.
bool QXIngameSystem::IsTutorialStart() const {
    const QXUserDataManager* userData = Module::SGT<QXUserDataManager>::Instance();
    const QXPlayerTutorial* tutorials = userData ? userData->Get<QXPlayerTutorial>() : nullptr;
    return tutorials && tutorials->HasStartCondition(QXTutorialStartConditionType::IngameStageStart,
                                                     m_SettingData->StageMapInfo->StageMapUID, 0, 0, 0);
}

void QXIngameSystem::ScatterTiles(bool tutorialStart) {
    // A tutorial points at tiles by where they lie, so its stage is laid out
    // for the design screen whatever the device.
    const int width = tutorialStart ? QXSystemInfo::GetReferenceWidth() : QXSafeRect::GetContentWidth();
    const int height = tutorialStart ? QXSystemInfo::GetReferenceHeight() : QXSafeRect::GetContentHeight();
    const int adjustSize = QXGamePropertyData::GetOrDefault().m_BoardInitSpaceRegionAdjustSize;
    // A negative margin would narrow the candidate box around the board, so it is raised to zero.
    // The snap size passed here is the largest to try, not necessarily the one the stage ends up
    // with.
    m_Layout->Scatter(m_SettingData->StageMapInfo->SnapSize, width, height, std::max(0, adjustSize));
}

// The command history and playing time are taken only after the layout has accepted the save, so
// that undo does not receive moves belonging to a layout that was refused.
void QXIngameSystem::RestoreSavedProgress() {
    const QXStageSaveData* save = m_SettingData->StagePlayingData;
    if (!save || !m_Layout->RestoreSavedProgress(*save, *m_InfoData)) {
        return;
    }
    m_CommandInfo->AddFromSave(save->SaveCommandDataList);
    m_Process->SetPlayingTime(save->PlayingTime);
}

void QXIngameSystem::ApplyViews() {
    if (m_IngameMain) {
        m_IngameMain->Settings(m_PlayerInputController.get(), m_CellPosCalculator.get(), m_Board.get(),
                               m_InfoData.get(), m_ActorManager.get(), m_Random.get());
        m_IngameMain->SetBoardInfo(m_InfoData.get(), m_Board.get());
    }
    // Runs without a HUD too, since the render process exists in either case.
    m_RenderProcess->RefreshAllTiles();
}

void QXIngameSystem::StartGame() {
    // Otherwise a focus flag left over from the last play would make SetTutorialFocus take the
    // first request to switch on for a repeat.
    m_IsTutorialFocus = false;
    if (m_Process) {
        m_Process->ChangeProcessor(QXIngameProcessorType::StartGame, nullptr);
    }
}

// Input commands run before the process and rendering comes last, so a command queued before the
// frame can take effect and be drawn within it. The null checks let the method be called before
// Initialize and after Release.
void QXIngameSystem::Update() {
    try {
        if (m_TurnController) {
            m_TurnController->Update();
        }
        if (m_InputCommandProcess) {
            m_InputCommandProcess->Update();
        }
        if (m_ActorManager) {
            m_ActorManager->Update();
        }
        if (m_Process) {
            m_Process->Update();
            m_Process->OnUpdate();
        }
        UpdateTutorial();
        if (m_RenderProcess) {
            m_RenderProcess->Update();
        }
        if (m_RenderBlockManager) {
            m_RenderBlockManager->Update();
        }
    } catch (const std::exception& fault) {
        // The rest of this frame's work is lost; the next frame runs as usual.
        // A fault that recurs every frame is told once.
        if (m_ReportedFaults.insert(typeid(fault).name()).second) {
            eng::Log::Error(std::string("a stage frame was cut short: ") + fault.what());
        }
    }
}

// Works in two rounds: parts are first told to let go of what they hold, and the board, the
// generator and the objects built on them are destroyed afterwards. Each part is checked first, so
// a second call, or one without Initialize, does nothing harmful. The command and info records go
// at the start, so the methods that check for them treat the stage as gone from then on.
void QXIngameSystem::Release() {
    if (m_CommandInfo) {
        m_CommandInfo->Release();
    }
    m_CommandInfo.reset();
    m_IsTutorialFocus = false;
    m_InfoData.reset();
    if (m_TilePathPropInfo) {
        m_TilePathPropInfo->Release();
    }
    if (m_Board) {
        m_Board->Release();
    }
    m_EffectFactory = nullptr;
    m_SoundSystem = nullptr;
    if (m_ActorManager) {
        m_ActorManager->Release();
    }
    if (m_TurnController) {
        m_TurnController->Release();
    }
    if (m_CellPosCalculator) {
        m_CellPosCalculator->Release();
    }
    m_TutorialSystem = nullptr;
    if (m_Random) {
        m_Random->Release();
    }
    m_SettingData = nullptr;
    if (m_MatchingFinder) {
        m_MatchingFinder->Release();
    }
    if (m_BlockProcess) {
        m_BlockProcess->Release();
    }
    if (m_RenderProcess) {
        m_RenderProcess->Release();
    }
    if (m_RenderBlockManager) {
        m_RenderBlockManager->Release();
    }
    ReleaseProcess();
    m_Process.reset();
    if (m_PlayerInputController) {
        m_PlayerInputController->Release();
    }
    if (m_InputCommandProcess) {
        m_InputCommandProcess->Release();
    }
    if (m_GradePointCalculator) {
        m_GradePointCalculator->Release();
    }
    m_GradePointCalculator.reset();
    // Whatever still points at another is gone before what it points at.
    m_Layout.reset();
    m_PlayerInputController.reset();
    m_InputCommandProcess.reset();
    m_BlockProcess.reset();
    m_RenderProcess.reset();
    m_RenderBlockManager.reset();
    m_MatchingFinder.reset();
    m_CellPosCalculator.reset();
    m_TilePathPropInfo.reset();
    m_TurnController.reset();
    m_ActorManager.reset();
    m_Board.reset();
    m_Random.reset();
}

QXIngameProcessorType QXIngameSystem::GetCurrentProcessorType() const {
    return m_Process ? m_Process->GetCurrentType() : QXIngameProcessorType::None;
}

// Every processor type except the two named counts as playing, None included. That is why the
// records are checked first: without them no stage has been initialised.
bool QXIngameSystem::IsPlaying() const {
    if (!m_InfoData || !m_CommandInfo) {
        return false;
    }
    switch (GetCurrentProcessorType()) {
    case QXIngameProcessorType::StartGame:
    case QXIngameProcessorType::ResultGame:
        return false;
    default:
        return true;
    }
}

bool QXIngameSystem::IsInputIdle() const {
    return IsPlaying() && !IsOtherThanInputIdle();
}

bool QXIngameSystem::IsWaitingForInput() const {
    return !IsOtherThanInputIdle();
}

// False when there is no process. IsWaitingForInput then answers true, whereas IsInputIdle also
// asks IsPlaying, so the two are not interchangeable.
bool QXIngameSystem::IsOtherThanInputIdle() const {
    return m_Process && !m_Process->IsInputIdle();
}

void QXIngameSystem::RestartStage() {
    if (!m_InfoData) {
        return;
    }
    // The event data is not used: type and level are read from the info again when the callback
    // runs. The callback holds this object by pointer, so the object must still exist at that
    // moment.
    const auto restart = [this](const QXContentsEventData&) { RestartImmediately(); };
    const int level = m_InfoData->GetFieldLevel();
    switch (m_InfoData->GetFieldType()) {
    case QXFieldType::Daily:
    // Both daily types go through the same entry event; RestartImmediately still tells them apart
    // by the stored type.
    case QXFieldType::DailyRandom:
        QXContentsEventSender::EnterDailyStage(level, restart);
        break;
    case QXFieldType::Hard:
        QXContentsEventSender::EnterHardStage(level, restart);
        break;
    case QXFieldType::Normal:
        QXContentsEventSender::EnterNormalStage(level, restart);
        break;
    // A field type without an entry event of its own is not restarted.
    default:
        break;
    }
}

// Does not touch the running stage itself; it sends a start with setting data requested for the
// stored type and level. Once Release has dropped the info, a late call does nothing.
void QXIngameSystem::RestartImmediately() {
    if (!m_InfoData) {
        return;
    }
    QXIngameProcess::SendStartStage(
        QXIngameDataFactory::CreateSettingData(m_InfoData->GetFieldType(), m_InfoData->GetFieldLevel()),
        false);
}

// The result is logged first, so that the counters and playing time are read before the processor
// is left.
void QXIngameSystem::GiveUp() {
    SendStageAnalytics(false);
    if (m_Process) {
        m_Process->ExitCurrentProcessor();
    }
    QXIngameProcess::SendEndStage(QXIngameProcess::EndType::None);
}

float QXIngameSystem::GetPlayingTime() const {
    return m_Process ? m_Process->GetPlayingTime() : 0.0f;
}

// The figures include earlier sittings when a save was restored, since its totals, tile counts and
// playing time were loaded into the same places. In the default rounding mode 2.5 seconds is sent
// as 2 and 3.5 as 4.
void QXIngameSystem::SendStageAnalytics(bool cleared) {
    if (!m_InfoData) {
        return;
    }
    const QXIngameInfoData& info = *m_InfoData;
    // Whole seconds, halves to even.
    const auto seconds = static_cast<int32_t>(std::nearbyint(GetPlayingTime()));
    QXAnalyticsLogic::LogStageResult(info.GetFieldType(), cleared, info.GetFieldLevel(),
                                     info.GetTotalMoveCount(), info.GetTotalRotateCount(), seconds,
                                     info.GetUseHintCount(), info.GetFirstExactlyMatchBlockID(),
                                     GetMostMovedTiles(), GetMostRotatedTiles());
}

// May hold several ids when tiles tie, and is empty when none was moved.
std::vector<int32_t> QXIngameSystem::GetMostMovedTiles() const {
    return MostCounted(m_Board.get(), [](const QX3MBlock& tile) { return tile.m_MoveCount; });
}

std::vector<int32_t> QXIngameSystem::GetMostRotatedTiles() const {
    return MostCounted(m_Board.get(), [](const QX3MBlock& tile) { return tile.m_RotateCount; });
}

void QXIngameSystem::SetTutorialFocus(bool on, const std::vector<QXCoordinate>& focusTiles,
                                      const std::vector<QXCoordinate>& focusCells, float) {
    // A repeated request is dropped even if it names other tiles or cells, so moving the focus
    // means switching it off first.
    if (on == m_IsTutorialFocus) {
        return;
    }
    m_IsTutorialFocus = on;
    if (!on) {
        ClearTutorialFocus();
        return;
    }
    if (!m_Board) {
        return;
    }
    QXUIBoard* view = BoardView(m_IngameMain);
    eng::Transform* focusParent = view ? view->FocusBlockParent() : nullptr;
    if (view) {
        view->SetActiveTutorialFocusBlock(true);
    }
    for (const QXCoordinate& coord : focusTiles) {
        // A focus tile is named by board coordinates that are turned into its id, whichever cell
        // the tile lies in at the moment.
        const int id = QX3MBlockUtil::ToIndex(coord.x, coord.y, m_Board->m_BoardWidth);
        if (!m_Board->GetBlockById(id)) {
            continue;
        }
        // Without a view there is no parent to move to, and the tile stays where it is drawn.
        if (QXRenderBlock* renderTile = m_RenderBlockManager->GetById(id); renderTile && focusParent) {
            renderTile->SetParent(focusParent);
        }
    }
    for (const QXCoordinate& coord : focusCells) {
        if (QXUICellObject_Board* cellView = view ? view->GetBoardCellObject(coord.x, coord.y) : nullptr) {
            cellView->SetParent(focusParent);
        }
        // The mark goes on the board's own cell, so it is set even when there is no view; the
        // refresh below then brings it to the display.
        if (QX3MCell* cell = m_Board->GetCell(QXCellRegionType::Board, coord.x, coord.y)) {
            cell->m_IsHint = true;
        }
    }
    if (!focusCells.empty()) {
        m_RenderProcess->RefreshHintCells(-1);
    }
    if (view) {
        view->SetDecoParentAll(focusParent);
    }
}

// Asks the view instead of m_IsTutorialFocus whether a focus is showing. SetupStage can therefore
// call it on every start, and it acts only if the last stage left one behind.
void QXIngameSystem::ClearTutorialFocus() {
    QXUIBoard* view = BoardView(m_IngameMain);
    if (!view || !view->GetActiveTutorialFocusBlock()) {
        return;
    }
    view->SetActiveTutorialFocusBlock(false);
    if (m_RenderBlockManager) {
        // Which tiles were moved to the focus parent is not recorded, so every render tile is told
        // to go back.
        for (int i = 0; i < m_RenderBlockManager->Count(); ++i) {
            m_RenderBlockManager->GetByIndex(i)->RestoreParent();
        }
    }
    view->ReturnCellAndDecoParentAll();
}

void QXIngameSystem::RefreshHintUI() {
    if (m_IngameMain) {
        m_IngameMain->UpdateHintUI();
    }
}

// Undo is queued like other input and carried out in a later step of Update, not inside the
// button's callback. It is refused while the process is busy or when there is no command to take
// back.
void QXIngameSystem::OnClickUndo() {
    if (IsOtherThanInputIdle() || !m_CommandInfo || m_CommandInfo->GetCommandCount() < 1) {
        return;
    }
    m_InputCommandProcess->AddCommand(
        QXInputCommandData::Create(QXInputCommandType::BringBack, 0, 0, 0, 0, 0, 0, 0));
}

// Besides a busy process, a running tutorial blocks the hint.
void QXIngameSystem::OnClickHint() {
    if (IsOtherThanInputIdle() || (m_TutorialSystem && m_TutorialSystem->IsRunning()) ||
        !m_InputCommandProcess) {
        return;
    }
    const QXUserDataManager* userData = Module::SGT<QXUserDataManager>::Instance();
    const QXAccountData* account = userData ? userData->Get<QXAccountData>() : nullptr;
    // A missing account is treated like one without hints and leads to the shop. The count is only
    // read here, not lowered.
    if (!account || account->GetHintCount() <= 0) {
        QXIAPLogic::OpenGoldShop();
        return;
    }
    m_InputCommandProcess->AddCommand(
        QXInputCommandData::Create(QXInputCommandType::Hint, 0, 0, 0, 0, 0, 0, 0));
}

// The step stops at the limits: 200 stays 200 going up, and 5 stays 5 going down.
void QXIngameSystem::StepSnapSize(bool up) {
    if (!m_Board) {
        return;
    }
    SetSnapSize(up ? std::min(ms_MaxSnapSize, m_Board->m_SnapSize + 1)
                   : std::max(ms_MinSnapSize, m_Board->m_SnapSize - 1));
}

// Snap counts enter through SetupBoard, before any tile is placed, so changing them takes a whole
// new start of the stage.
void QXIngameSystem::AssignSnapCounts(int spaceSnapCount, int boardSnapCount) {
    if (!m_InfoData || !m_Board) {
        return;
    }
    auto setting =
        QXIngameDataFactory::CreateSettingData(m_InfoData->GetFieldType(), m_InfoData->GetFieldLevel());
    if (!setting) {
        return;
    }
    setting->StageMapInfo->UseSnapCount_Space = spaceSnapCount;
    setting->StageMapInfo->UseSnapCount_Board = boardSnapCount;
    // Carries the present size over as the largest one the scatter will try, so the new start may
    // still settle on a smaller one.
    setting->StageMapInfo->SnapSize = m_Board->m_SnapSize;
    QXIngameProcess::SendStartStage(std::move(setting), false);
}

// Changes the size in place, without scattering the tiles again. If the board refuses the size
// nothing is refreshed; otherwise the calculator comes first, because the render parts were given
// it and would work from old positions.
void QXIngameSystem::SetSnapSize(int snapSize) {
    if (!m_Board || !m_Board->SetSnapSize(snapSize)) {
        return;
    }
    m_CellPosCalculator->Refresh();
    if (QXUIBoard* view = BoardView(m_IngameMain)) {
        view->InitBoardCellAll(m_Board.get());
    }
    m_RenderProcess->RefreshAllTiles();
}

void QXIngameSystem::ChangeToResultGame() {
    if (m_Process) {
        m_Process->ChangeProcessor(QXIngameProcessorType::ResultGame, nullptr);
    }
}

bool QXIngameSystem::IsResultGame() const {
    return m_Process && m_Process->IsResultGame();
}

// Not the opposite of IsResultGame: without a process both are false.
bool QXIngameSystem::IsNotResultGame() const {
    return m_Process && m_Process->IsNotResultGame();
}

// Runs between the process and the rendering, so the tutorial sees the outcome of this frame's
// moves and its own changes can still be drawn.
void QXIngameSystem::UpdateTutorial() {
    if (m_IsTutorialUpdate && m_TutorialSystem) {
        m_TutorialSystem->Update();
    }
}

// Clears the presentation only. The board, counters, commands and process keep their state, unlike
// in ResetStage.
void QXIngameSystem::ResetRender() {
    if (m_RenderBlockManager) {
        m_RenderBlockManager->Reset();
    }
    if (m_RenderProcess) {
        m_RenderProcess->Reset();
    }
}

void QXIngameSystem::ReturnAllRenderTiles() {
    if (m_RenderBlockManager) {
        m_RenderBlockManager->ReturnAll();
    }
}
