/*
 * Turns player commands into changes of the stage and ends the waiting state when one is accepted.
 * Swipe and Rotate share one pattern: check that input is allowed, let the block process try the
 * change, report it to the tutorial, then finish towards InputSetting. BringBack replays a
 * recorded command backwards through these same two methods, so an undo meets the same checks as a
 * move. Hint differs in that its change waits for an event's answer and is applied in OnHintSpent.
 */
#include "puzzle/process/QXIngameProcessor_InputIdle.h"

#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/contents/QXContentsEventSender.h"
#include "puzzle/block/QXIngameBlockProcess.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/command/QXExecuteCommandInfo.h"
#include "puzzle/process/QXIngameProcess.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "screens/tutorial/QXTutorialSystem.h"
#include "screens/tutorial/data/QXTutorialSequenceData.h"

bool QXIngameProcessor_InputIdle::OnEnter(const QXIngameProcessorArgs* /*args*/) {
    ContinueTutorialSequence();
    return true;
}

void QXIngameProcessor_InputIdle::ContinueTutorialSequence() {
    QXTutorialSystem* tutorial = m_References.m_TutorialSystem;
    if (tutorial == nullptr || !tutorial->IsRunning()) {
        return;
    }
    // A step that waits for a move is shown again after each move.
    const QXTutorialSequenceData* step = tutorial->CurrentSequence();
    // A step that stops the in-game effect, or whose complete type is DontComplete, is left as it
    // is; beginning it again is reserved for steps that a player action can complete.
    if (step != nullptr && !step->IsStopIngameEffect &&
        step->CompleteType != QXTutorialSequenceCompleteType::DontComplete) {
        tutorial->BeginCurrentSequence();
    }
}

bool QXIngameProcessor_InputIdle::CanAcceptInput() const {
    // A missing render process counts as not busy and a missing process as not won, so absent
    // objects never block input.
    const QXIngameRenderProcess* render = m_References.m_RenderProcess;
    if (render != nullptr && render->IsBusy()) {
        return false;
    }
    const QXIngameProcess* process = m_References.m_Process;
    return process == nullptr || !process->IsResultGame();
}

bool QXIngameProcessor_InputIdle::IsDragForbidden() const {
    const QXTutorialSystem* tutorial = m_References.m_TutorialSystem;
    return tutorial != nullptr && tutorial->IsRunning() && tutorial->IsCantDrag();
}

bool QXIngameProcessor_InputIdle::IsRotateForbidden() const {
    const QXTutorialSystem* tutorial = m_References.m_TutorialSystem;
    return tutorial != nullptr && tutorial->IsRunning() && tutorial->IsCantRotate();
}

bool QXIngameProcessor_InputIdle::Swipe(QXCellRegionType fromRegion, int fromX, int fromY,
                                        QXCellRegionType toRegion, int toX, int toY) {
    QXIngameBlockProcess* blocks = m_References.m_BlockProcess;
    // SwipeBlock stands last in the chain, so the board is not touched while input is refused,
    // dragging is forbidden or the block process is null.
    if (!CanAcceptInput() || IsDragForbidden() || blocks == nullptr ||
        !blocks->SwipeBlock(fromRegion, fromX, fromY, toRegion, toX, toY)) {
        return false;
    }
    TryCompleteTutorial(QXTutorialSequenceCompleteType::SwipeBlock, 0, 0);
    Finish(QXIngameProcessorType::InputSetting);
    return true;
}

bool QXIngameProcessor_InputIdle::Rotate(int blockId, QXBlockRotateDirType rotateDir) {
    QXIngameBlockProcess* blocks = m_References.m_BlockProcess;
    if (!CanAcceptInput() || IsRotateForbidden() || blocks == nullptr ||
        !blocks->RotateBlock(blockId, rotateDir)) {
        return false;
    }
    TryCompleteTutorial(QXTutorialSequenceCompleteType::RotateBlock, 0, 0);
    Finish(QXIngameProcessorType::InputSetting);
    return true;
}

void QXIngameProcessor_InputIdle::BringBack() {
    QXExecuteCommandInfo* history = m_References.m_CommandInfo;
    // These tests come before PopCommand because popping takes the record out of the history: an
    // undo asked for during a presentation leaves the history as it was, and an empty history is
    // never dereferenced.
    if (!CanAcceptInput() || history == nullptr || history->GetCommandCount() == 0) {
        return;
    }
    const QXExecuteCommandData record = *history->PopCommand();
    switch (record.GetCommandType()) {
    case QXExecuteCommandType::Rotate:
        Rotate(record.GetValue1(), QXBlockRotateDirType::CCW);
        SubRotateCount(record.GetValue1());
        break;
    case QXExecuteCommandType::Swipe: {
        const auto toRegion = static_cast<QXCellRegionType>(record.GetValue1());
        const auto fromRegion = static_cast<QXCellRegionType>(record.GetValue4());
        QX3MBoard* board = m_References.m_Board;
        // The tile is fetched before the reverse swipe, while it still lies where the move had put
        // it. For a record with values Board, 3, 4, region R, 1, 2, the tile is read at Board (3,
        // 4) and the swipe then runs from Board (3, 4) to R (1, 2).
        QX3MBlock* tile =
            board != nullptr ? board->GetBlockAt(toRegion, record.GetValue2(), record.GetValue3()) : nullptr;
        Swipe(toRegion, record.GetValue2(), record.GetValue3(), fromRegion, record.GetValue5(),
              record.GetValue6());
        // A move counts only if one of its ends is on the board, so undoing a shift between two
        // places off the board leaves the counters alone.
        if (toRegion == QXCellRegionType::Board || fromRegion == QXCellRegionType::Board) {
            SubMoveCount(tile);
        }
        break;
    }
    default:
        // A record of an unknown kind, from a damaged save, is only dropped.
        break;
    }
    if (QXIngameRenderProcess* render = m_References.m_RenderProcess) {
        render->RefreshTileWidgets(-1);
    }
}

// The tile's own counter and the stage's total are lowered independently; with a null tile the
// total still goes down.
void QXIngameProcessor_InputIdle::SubMoveCount(QX3MBlock* tile) {
    if (tile != nullptr) {
        tile->DecreaseMoveCount();
    }
    if (QXIngameInfoData* info = m_References.m_InfoData) {
        info->DecreaseMoveCount();
    }
}

void QXIngameProcessor_InputIdle::SubRotateCount(int blockId) {
    QX3MBoard* board = m_References.m_Board;
    if (QX3MBlock* tile = board != nullptr ? board->GetBlockById(blockId) : nullptr) {
        tile->DecreaseRotateCount();
    }
    if (QXIngameInfoData* info = m_References.m_InfoData) {
        info->DecreaseRotateCount();
    }
}

QX3MCell* QXIngameProcessor_InputIdle::FindHintCell() const {
    const QX3MBoard* board = m_References.m_Board;
    if (board == nullptr) {
        return nullptr;
    }
    // The lowest index wins, so the same board state gives the same cell. Cells already marked as
    // hints are passed over, which makes the next hint go to a different cell.
    for (int index = 0; index < board->BoardCellCount(); ++index) {
        QX3MCell* cell = board->GetBoardCellByIndex(index);
        if (!cell->HasBlock() && !cell->m_IsHint && !cell->m_IsStatic &&
            QX3MBlockUtil::IsValidKind(cell->m_ExpectedKind)) {
            return cell;
        }
    }
    return nullptr;
}

void QXIngameProcessor_InputIdle::Hint() {
    if (!CanAcceptInput() || m_References.m_InfoData == nullptr) {
        return;
    }
    // The cell is chosen before the event is sent, so no hint is spent when no cell qualifies. The
    // callback keeps this processor and the cell by pointer, and both must still exist when the
    // answer arrives.
    QX3MCell* cell = FindHintCell();
    if (cell == nullptr) {
        return;
    }
    const QXIngameInfoData& info = *m_References.m_InfoData;
    QXContentsEventSender::UseHint(info.GetFieldType(), info.GetFieldLevel(),
                                   [this, cell](const QXContentsEventData& response) {
                                       if (response.IsSuccess) {
                                           OnHintSpent(*cell);
                                       }
                                   });
}

void QXIngameProcessor_InputIdle::OnHintSpent(QX3MCell& cell) {
    // No null test is needed for the info data here, since Hint has made it before sending. The
    // count and the cell's mark are set before Finish, because InputSetting saves the progress on
    // entry.
    m_References.m_InfoData->IncreaseHintCount();
    cell.m_IsHint = true;
    if (QXIngameRenderProcess* render = m_References.m_RenderProcess) {
        render->RefreshHintCells(-1);
    }
    if (QXUIIngameMain* hud = m_References.m_IngameMain) {
        hud->UpdateHintUI();
    }
    Finish(QXIngameProcessorType::InputSetting);
}
