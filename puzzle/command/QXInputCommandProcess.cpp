#include "puzzle/command/QXInputCommandProcess.h"

#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/process/QXIngameProcess.h"

QXInputCommandProcess::QXInputCommandProcess() {
    m_CommandList.reserve(2);
}

bool QXInputCommandProcess::Initialize(QXIngameProcess* process) {
    m_Process = process;
    return true;
}

void QXInputCommandProcess::Release() {
    m_CommandList.clear();
    m_Process = nullptr;
}

void QXInputCommandProcess::Update() {
    if (m_IsRunning) {
        return;
    }
    // A command that throws loses the rest of this run, as the frame it runs in does, but the
    // queue must still take commands in the next frame.
    struct RunScope {
        QXInputCommandProcess& queue;
        ~RunScope() {
            queue.m_CommandList.clear();
            queue.m_IsRunning = false;
        }
    } scope{*this};
    m_IsRunning = true;
    for (std::size_t i = 0; i < m_CommandList.size(); ++i) {
        // Copied: a command added during execution may move the list.
        const QXInputCommandData command = m_CommandList[i];
        ExecuteCommand(command);
    }
}

void QXInputCommandProcess::ExecuteCommand(const QXInputCommandData& command) {
    if (m_Process == nullptr) {
        return;
    }
    switch (command.GetCommandType()) {
    case QXInputCommandType::SwipeBlock:
        m_Process->Swipe(command.GetBlockID(), static_cast<QXCellRegionType>(command.GetFromRegion()),
                         command.GetFromX(), command.GetFromY(),
                         static_cast<QXCellRegionType>(command.GetToRegion()), command.GetToX(),
                         command.GetToY());
        break;
    case QXInputCommandType::RotateBlock:
        m_Process->Rotate(command.GetBlockID());
        break;
    case QXInputCommandType::BringBack:
        m_Process->BringBack();
        break;
    case QXInputCommandType::Hint:
        m_Process->Hint();
        break;
    default:
        break;
    }
}
