/*
 * Opens a stage in three sub-steps kept in m_Step: the start clip, the popup for new tile kinds,
 * and the tutorial check that hands over to InputSetting. Each sub-step sets the next one itself,
 * so a missing render process, board or tutorial system only leaves out its part and cannot stall
 * the sequence. OnEnter rewinds m_Step, which lets the same object run the opening again.
 */
#include "puzzle/process/QXIngameProcessor_StartGame.h"

#include "puzzle/board/QX3MBoard.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "screens/popup/QXPopupUtils.h"
#include "screens/popup/QXPopup_NewBlockIndicator.h"
#include "screens/tutorial/QXTutorialSystem.h"

#include <algorithm>

bool QXIngameProcessor_StartGame::OnEnter(const QXIngameProcessorArgs* /*args*/) {
    m_Step = StartGameStep::StartDirect;
    return true;
}

void QXIngameProcessor_StartGame::OnStep() {
    switch (m_Step) {
    case StartGameStep::StartDirect:
        PlayStartDirect();
        break;
    case StartGameStep::StartNewBlockIndicator:
        ShowNewBlockIndicator();
        break;
    case StartGameStep::EndDirect:
        EndStartDirect();
        break;
    default:
        break;
    }
}

uint32_t QXIngameProcessor_StartGame::StageMapUID() const {
    return m_References.m_InfoData != nullptr ? m_References.m_InfoData->GetStageMapUID() : 0;
}

void QXIngameProcessor_StartGame::PlayStartDirect() {
    if (QXTutorialSystem* tutorial = m_References.m_TutorialSystem) {
        tutorial->HasStartCondition(QXTutorialStartConditionType::IngameStageStart, StageMapUID(), 0, 0, 0);
    }
    if (QXIngameRenderProcess* render = m_References.m_RenderProcess) {
        // Pushed and run at once, so the start clip begins in this frame; the
        // busy render process then holds the next step until it has finished.
        render->PushRenderData(render->GetRenderData(QXIngameRenderProcessorType::StageStartDirect));
        render->Update();
    }
    m_Step = StartGameStep::StartNewBlockIndicator;
}

void QXIngameProcessor_StartGame::ShowNewBlockIndicator() {
    auto request = std::make_shared<QXPopup_NewBlockIndicator::Data>();
    if (const QX3MBoard* board = m_References.m_Board) {
        std::vector<QXBlockKindType> listed;
        for (int id = 0; id < board->BlockCount(); ++id) {
            const QX3MBlock* tile = board->GetBlockById(id);
            // Each new kind is announced once, in the order of its first tile: new tiles of kinds
            // A, A, B give two entries, A and B. Ids without a tile are skipped.
            if (tile == nullptr || !tile->m_IsNew ||
                std::find(listed.begin(), listed.end(), tile->m_Kind) != listed.end()) {
                continue;
            }
            listed.push_back(tile->m_Kind);
            // Fresh, not pooled: the popup keeps them for as long as it is shown.
            auto snapshot = std::make_unique<QX3MBlockExtInfo>();
            snapshot->Kind = tile->m_Kind;
            // The rotation is fixed and not taken from the tile, so the entry describes the kind
            // in its unturned form.
            snapshot->Rotation = QXBlockRotateType::CW_0;
            request->m_BlockExtInfoList.push_back(std::move(snapshot));
        }
    }
    // With nothing new no popup is opened. The step moves on either way, and whether the popup
    // could be opened plays no part.
    if (!request->m_BlockExtInfoList.empty()) {
        QXPopupUtils::OpenPopup(std::move(request));
    }
    m_Step = StartGameStep::EndDirect;
}

void QXIngameProcessor_StartGame::EndStartDirect() {
    if (QXTutorialSystem* tutorial = m_References.m_TutorialSystem) {
        tutorial->CheckStartCondition(QXTutorialStartConditionType::IngameStageStart, StageMapUID(), 0, 0, 0);
    }
    Finish(QXIngameProcessorType::InputSetting);
}
