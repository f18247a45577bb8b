#include "ingame_view/hud/QXUIIngameMain.h"

#include "ingame_view/board/QXUIBoard.h"

QXUIIngameMain* QXUIIngameMain::Create() {
    if (!ms_Instance) {
        ms_Instance = std::make_unique<QXUIIngameMain>();
    }
    return ms_Instance.get();
}

void QXUIIngameMain::FreeInstance() {
    ms_Instance.reset();
}

void QXUIIngameMain::SetInstance(std::unique_ptr<QXUIIngameMain> hud) {
    ms_Instance = std::move(hud);
}

bool QXUIIngameMain::Initialize(Action developerAction, Action optionAction, Action restartAction,
                                QXIngameSoundSystem* /*soundSystem*/) {
    m_DeveloperAction = std::move(developerAction);
    m_OptionAction = std::move(optionAction);
    m_RestartAction = std::move(restartAction);
    m_IsIgnoreDirect = false;
    return true;
}

void QXUIIngameMain::Clear() {
    m_DeveloperAction = nullptr;
    m_OptionAction = nullptr;
    m_RestartAction = nullptr;
    m_UndoAction = nullptr;
    m_HintAction = nullptr;
    m_SnapStepAction = nullptr;
    m_SnapAssignAction = nullptr;
    if (m_UIBoard != nullptr) {
        m_UIBoard->Clear();
    }
}

void QXUIIngameMain::Settings(QXPlayerInputController* /*inputController*/,
                              QXCellPosCalculator* /*calculator*/, QX3MBoard* /*board*/,
                              QXIngameInfoData* /*stageInfo*/, QXIngameActorManager* /*actorManager*/,
                              QXRandom* /*random*/) {}

void QXUIIngameMain::SetBoardInfo(QXIngameInfoData* stageInfo, QX3MBoard* board) {
    if (!m_IsIgnoreDirect && m_UIBoard != nullptr) {
        m_UIBoard->SetBoardInfo(stageInfo, board);
    }
}

void QXUIIngameMain::SetSnapCheatFunc(SnapStepAction snapStep, SnapAssignAction snapAssign) {
    m_SnapStepAction = std::move(snapStep);
    m_SnapAssignAction = std::move(snapAssign);
}
