/*
 * Chooses between waiting and winning: a step leads to ResultGame only when a block process exists
 * and reports the board solved, so a missing one leads back to InputIdle.
 */
#include "puzzle/process/QXIngameProcessor_InputSetting.h"

#include "puzzle/block/QXIngameBlockProcess.h"
#include "puzzle/process/QXIngameProcess.h"

bool QXIngameProcessor_InputSetting::OnEnter(const QXIngameProcessorArgs* /*args*/) {
    if (QXIngameProcess* process = m_References.m_Process) {
        process->SaveProgress();
    }
    return true;
}

void QXIngameProcessor_InputSetting::OnStep() {
    const QXIngameBlockProcess* blocks = m_References.m_BlockProcess;
    const bool solved = blocks != nullptr && blocks->IsBoardSolved();
    Finish(solved ? QXIngameProcessorType::ResultGame : QXIngameProcessorType::InputIdle);
}
