/*
 * Turns a drop or a tap into a command, appends it to the queue and runs the queue at once. The
 * queue is borrowed: Initialize must supply it, and while it is null player input is dropped
 * silently.
 */
#include "puzzle/command/QXPlayerInputController.h"

#include "puzzle/command/QXInputCommandProcess.h"

bool QXPlayerInputController::Initialize(QXInputCommandProcess* queue) {
    m_InputCommandProcess = queue;
    return true;
}

void QXPlayerInputController::SwipeBlock(int blockId, QXCellRegionType fromRegion, int fromX, int fromY,
                                         QXCellRegionType toRegion, int toX, int toY) {
    if (m_InputCommandProcess == nullptr) {
        return;
    }
    m_InputCommandProcess->AddCommand(QXInputCommandData::Create(QXInputCommandType::SwipeBlock, blockId,
                                                                 static_cast<int>(fromRegion), fromX, fromY,
                                                                 static_cast<int>(toRegion), toX, toY));
    // When this is called from inside a running command, Update returns at once and the outer loop
    // executes the new command later, so the move may still be pending on return.
    m_InputCommandProcess->Update();
}

void QXPlayerInputController::RotateBlock(int blockId) {
    if (m_InputCommandProcess == nullptr) {
        return;
    }
    m_InputCommandProcess->AddCommand(
        QXInputCommandData::Create(QXInputCommandType::RotateBlock, blockId, 0, 0, 0, 0, 0, 0));
    m_InputCommandProcess->Update();
}
