/*
 * Runs one stage by keeping one processor current at a time. Initialize stores the references, has
 * the factory make a processor for each listed type and ends with the subclass hook; StartGame
 * then makes the first one current. Each Update either switches away from a finished processor or
 * updates and steps the current one. Player commands bypass the current processor and go to the
 * input-idle one; the swipes and rotations it accepts are counted and recorded, and SaveProgress
 * writes them out with the board.
 */
#include "puzzle/process/QXIngameProcess.h"

#include "app/messages/QXMessage.h"
#include "app/messages/packets/QXMsgStartStageImmediate.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/command/QXExecuteCommandInfo.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/process/QXIngameProcessor.h"
#include "puzzle/process/QXIngameProcessorArgs.h"
#include "puzzle/process/QXIngameProcessorFactory.h"
#include "puzzle/process/QXIngameProcessor_InputIdle.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"

#include <array>

namespace {

// The processors a process creates and releases. A type left out here has no map entry, so a
// change to it is refused.
constexpr std::array<QXIngameProcessorType, 4> ms_ProcessorTypes = {
    QXIngameProcessorType::StartGame, QXIngameProcessorType::InputSetting, QXIngameProcessorType::InputIdle,
    QXIngameProcessorType::ResultGame};

using StageSlot = QXIngameLocalData::LocalData_StageInfo;

// The save slot follows the field type of the stage info. Without info there is no slot, which
// lets callers test the slot alone.
StageSlot* SlotOf(const QXIngameInfoData* info) {
    if (info == nullptr) {
        return nullptr;
    }
    return QXIngameLocalData::GetLocalData<StageSlot>(
        QXInGameUtil::FieldTypeToLocalDataType(info->GetFieldType()));
}

} // namespace

QXIngameProcess::QXIngameProcess() {
    m_ProcessorMap.reserve(10);
}

QXIngameProcess::~QXIngameProcess() = default;

bool QXIngameProcess::Initialize(QXIngameProcessorFactory& factory, QXIngameSettingData* settingData,
                                 QXIngameActorManager* actorManager, QXIngameInfoData* infoData,
                                 QX3MBoard* board, QXIngameBlockProcess* blockProcess,
                                 QXExecuteCommandInfo* commandInfo, QXIngameRenderProcess* renderProcess,
                                 QXInGameTurnController* turnController,
                                 QXPlayerInputController* inputController, QXRandom* random) {
    SetReferences(settingData, actorManager, infoData, board, blockProcess, commandInfo, renderProcess,
                  turnController, inputController, random);
    // The factory must have been initialised already: it hands each processor its own copy of the
    // references, not the ones stored just above.
    CreateProcessors(factory);
    return OnInitialize();
}

// None of these pointers is deleted here, so the objects must last until they are cleared or
// replaced.
void QXIngameProcess::SetReferences(QXIngameSettingData* settingData, QXIngameActorManager* actorManager,
                                    QXIngameInfoData* infoData, QX3MBoard* board,
                                    QXIngameBlockProcess* blockProcess, QXExecuteCommandInfo* commandInfo,
                                    QXIngameRenderProcess* renderProcess,
                                    QXInGameTurnController* turnController,
                                    QXPlayerInputController* inputController, QXRandom* random) {
    m_SettingData = settingData;
    m_ActorManager = actorManager;
    m_InfoData = infoData;
    m_Board = board;
    m_BlockProcess = blockProcess;
    m_CommandInfo = commandInfo;
    m_RenderProcess = renderProcess;
    m_TurnController = turnController;
    m_PlayerInputController = inputController;
    m_Random = random;
}

void QXIngameProcess::CreateProcessors(QXIngameProcessorFactory& factory) {
    for (QXIngameProcessorType type : ms_ProcessorTypes) {
        std::unique_ptr<QXIngameProcessor> processor = factory.Create(type);
        if (type == QXIngameProcessorType::InputIdle) {
            // Kept apart from the map so that commands reach it whatever processor is current. If
            // it is null, Swipe only cancels the drag and the other commands do nothing.
            m_InputIdleProcessor = dynamic_cast<QXIngameProcessor_InputIdle*>(processor.get());
        }
        // A null from the factory is stored as well; GetProcessor then answers null, as for a type
        // that has no entry.
        m_ProcessorMap[static_cast<int>(type)] = std::move(processor);
    }
}

void QXIngameProcess::ReleaseProcessors() {
    for (QXIngameProcessorType type : ms_ProcessorTypes) {
        if (QXIngameProcessor* processor = GetProcessor(type)) {
            processor->Release();
        }
    }
    // The processors go with the map; nothing may keep pointing at them.
    m_CurrentProcessor = nullptr;
    m_InputIdleProcessor = nullptr;
    m_ProcessorMap.clear();
}

// The order matters: the subclass hook still sees processors and references, and the processors
// are released before the references are cleared.
void QXIngameProcess::Release() {
    OnRelease();
    ReleaseProcessors();
    ClearReferences();
}

void QXIngameProcess::ClearReferences() {
    SetReferences(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m_CurrentProcessor = nullptr;
}

QXIngameProcessor* QXIngameProcess::GetProcessor(QXIngameProcessorType type) const {
    const auto found = m_ProcessorMap.find(static_cast<int>(type));
    return found != m_ProcessorMap.end() ? found->second.get() : nullptr;
}

// Refuses a type without a processor and the one already current, so a processor can't be entered
// again without leaving it first.
bool QXIngameProcess::ChangeProcessor(QXIngameProcessorType type, const QXIngameProcessorArgs* args) {
    QXIngameProcessor* target = GetProcessor(type);
    if (target == nullptr || target == m_CurrentProcessor) {
        return false;
    }
    ExitCurrentProcessor();
    m_CurrentProcessor = target;
    // Arguments meant for another processor leave the target as it was.
    target->Enter(args);
    return true;
}

bool QXIngameProcess::StartGame() {
    ChangeProcessor(QXIngameProcessorType::StartGame, nullptr);
    return true;
}

void QXIngameProcess::Update() {
    if (m_CurrentProcessor == nullptr) {
        return;
    }
    if (m_CurrentProcessor->IsDone()) {
        // A finished processor that names no successor ends the run: it is exited, and later
        // updates return at once.
        if (m_CurrentProcessor->GetNextType() == QXIngameProcessorType::None) {
            ExitCurrentProcessor();
            return;
        }
        // A switch takes up the whole update, so the new processor is first updated on the next
        // call. If the switch is refused, the finished one carries on below.
        if (ChangeProcessor(m_CurrentProcessor->GetNextType(), nullptr)) {
            return;
        }
    }
    m_CurrentProcessor->Update();
    StepProcessor();
}

void QXIngameProcess::StepProcessor() {
    QXIngameProcessor* processor = m_CurrentProcessor;
    // Time is added once per frame, before the loop, so extra steps in the same frame don't count
    // it again. With a wait of 0.5 and 0.48 elapsed, a frame of 0.03 gives 0.51 and the step runs;
    // if that step sets a wait of 1.0 without resetting the elapsed time, 0.51 is compared with
    // 1.0 and the loop stops.
    processor->AddElapsedTime();
    for (int steps = 0;; ++steps) {
        if (!processor->IsWaitOver()) {
            return;
        }
        // Asked before every step, because the previous one may have started something on screen.
        if (m_RenderProcess != nullptr && m_RenderProcess->IsBusy()) {
            return;
        }
        // The step may switch or release processors, so the pointer is compared with the current
        // one before the processor is asked anything more.
        processor->Step();
        // A step may end the stage and leave no current processor.
        if (processor != m_CurrentProcessor || processor->IsDone()) {
            return;
        }
        const QXIngameProcessorType type = processor->GetProcessorType();
        // These types get a single step per frame.
        if (type == QXIngameProcessorType::InputIdle || type == QXIngameProcessorType::None ||
            type == QXIngameProcessorType::StartGame) {
            return;
        }
        // The count starts at 0, so the tenth step is the last in a frame. ResultGame stops after
        // one, which leaves InputSetting as the only listed type that can repeat.
        if (steps + 1 >= ms_MaxStepsPerFrame || type == QXIngameProcessorType::ResultGame) {
            return;
        }
    }
}

void QXIngameProcess::ExitCurrentProcessor() {
    if (m_CurrentProcessor == nullptr) {
        return;
    }
    QXIngameProcessor* leaving = m_CurrentProcessor;
    // Cleared before the exit hook runs, so a nested call from there finds no current processor
    // and can't exit the same one twice.
    m_CurrentProcessor = nullptr;
    leaving->Exit();
}

QXIngameProcessorType QXIngameProcess::GetCurrentType() const {
    return m_CurrentProcessor != nullptr ? m_CurrentProcessor->GetProcessorType()
                                         : QXIngameProcessorType::None;
}

bool QXIngameProcess::IsResultGame() const {
    return m_CurrentProcessor != nullptr && GetCurrentType() == QXIngameProcessorType::ResultGame;
}

// Not the opposite of IsResultGame: without a current processor both are false.
bool QXIngameProcess::IsNotResultGame() const {
    return m_CurrentProcessor != nullptr && GetCurrentType() != QXIngameProcessorType::ResultGame;
}

// Having no current processor counts as idle here, and as pausable in IsPausable.
bool QXIngameProcess::IsInputIdle() const {
    return m_CurrentProcessor == nullptr || GetCurrentType() == QXIngameProcessorType::InputIdle;
}

bool QXIngameProcess::IsPausable() const {
    const QXIngameProcessorType type = GetCurrentType();
    return m_CurrentProcessor == nullptr ||
           (type != QXIngameProcessorType::StartGame && type != QXIngameProcessorType::ResultGame);
}

void QXIngameProcess::Swipe(int blockId, QXCellRegionType fromRegion, int fromX, int fromY,
                            QXCellRegionType toRegion, int toX, int toY) {
    // A refused swipe changes no count and records no command; the drag is cancelled on screen
    // instead.
    if (m_InputIdleProcessor == nullptr ||
        !m_InputIdleProcessor->Swipe(fromRegion, fromX, fromY, toRegion, toX, toY)) {
        CancelDrag(blockId);
        return;
    }
    // A move counts when it starts or ends on the board. One between two places off the board is
    // still recorded as a command but adds nothing to the counts.
    if (fromRegion == QXCellRegionType::Board || toRegion == QXCellRegionType::Board) {
        AddMoveCount(blockId);
        UpdateFirstExactMatch(toRegion, toX, toY);
    }
    if (m_CommandInfo != nullptr) {
        // The target cell comes first and the source second, the reverse of this method's own
        // parameters.
        m_CommandInfo->AddCommand(QXExecuteCommandType::Swipe, static_cast<int>(toRegion), toX, toY,
                                  static_cast<int>(fromRegion), fromX, fromY);
    }
}

void QXIngameProcess::Rotate(int blockId) {
    // Turns are clockwise only. A refused one leaves the count and the command list as they were.
    if (m_InputIdleProcessor == nullptr || !m_InputIdleProcessor->Rotate(blockId, QXBlockRotateDirType::CW)) {
        return;
    }
    AddRotateCount(blockId);
    if (m_CommandInfo != nullptr) {
        m_CommandInfo->AddCommand(QXExecuteCommandType::Rotate, blockId, 0, 0, 0, 0, 0);
    }
}

void QXIngameProcess::BringBack() {
    if (m_InputIdleProcessor != nullptr) {
        m_InputIdleProcessor->BringBack();
    }
}

void QXIngameProcess::Hint() {
    if (m_InputIdleProcessor != nullptr) {
        m_InputIdleProcessor->Hint();
    }
}

void QXIngameProcess::CancelDrag(int blockId) {
    if (m_RenderProcess != nullptr) {
        m_RenderProcess->CancelDrag(blockId);
    }
}

void QXIngameProcess::AddMoveCount(int blockId) {
    // The tile and the stage keep separate counts; the stage's goes up even if the board has no
    // tile with this id.
    if (QX3MBlock* tile = m_Board != nullptr ? m_Board->GetBlockById(blockId) : nullptr) {
        tile->IncreaseMoveCount();
    }
    if (m_InfoData != nullptr) {
        m_InfoData->IncreaseMoveCount();
    }
}

void QXIngameProcess::AddRotateCount(int blockId) {
    if (QX3MBlock* tile = m_Board != nullptr ? m_Board->GetBlockById(blockId) : nullptr) {
        tile->IncreaseRotateCount();
    }
    if (m_InfoData != nullptr) {
        m_InfoData->IncreaseRotateCount();
    }
}

// Runs after the swipe has been applied, so the target cell is judged with its new content.
// Targets off the board are ignored.
void QXIngameProcess::UpdateFirstExactMatch(QXCellRegionType toRegion, int toX, int toY) {
    if (toRegion != QXCellRegionType::Board || m_Board == nullptr || m_InfoData == nullptr) {
        return;
    }
    if (const QX3MCell* cell = m_Board->GetBoardCell(toX, toY);
        cell && m_Board->IsCellExactlyMatched(*cell)) {
        m_InfoData->SetFirstExactlyMatchBlockID(cell->m_BlockId);
    }
}

void QXIngameProcess::SaveProgress() {
    StageSlot* slot = SlotOf(m_InfoData);
    // The slot check also covers the stage info, since SlotOf gives null without it; that is why
    // the info can be dereferenced below.
    if (slot == nullptr || m_SettingData == nullptr || !m_SettingData->StageMapInfo || m_Board == nullptr ||
        m_Random == nullptr) {
        return;
    }
    if (m_CommandInfo != nullptr) {
        m_CommandInfo->CopyTo(m_SaveCommandList);
    } else {
        // Without a command record the reused list still holds the previous save's commands, so it
        // has to be emptied.
        m_SaveCommandList.clear();
    }
    // Fills the slot's data in place; the Save call after it is what stores the slot.
    QXInGameUtil::WriteSaveData(slot->GetData().SaveStageData, *m_SettingData, *m_InfoData, *m_Board,
                                m_SaveCommandList, GetPlayingTime(), *m_Random);
    slot->Save();
}

void QXIngameProcess::ClearProgress() {
    if (StageSlot* slot = SlotOf(m_InfoData)) {
        slot->ResetAndSave();
    }
}

void QXIngameProcess::SendEndStage(EndType endType) {
    auto packet = std::make_shared<QXMessagePack::QXMsgEndIngameStage>();
    packet->endType = endType;
    QXMessage::Send(std::move(packet));
}

void QXIngameProcess::SendStartStage(std::unique_ptr<QXIngameSettingData> settingData,
                                     bool playShowAnimation) {
    auto packet = std::make_shared<QXMessagePack::QXMsgStartStageImmediate>();
    packet->IsPlayShowAnimation = playShowAnimation;
    packet->IsObjectCache = true;
    packet->IsClearTutorial = false;
    // Ownership passes to the packet, so the caller's pointer is empty afterwards.
    packet->IngameSettingData = std::move(settingData);
    QXMessage::SendImmediate(std::move(packet));
}
