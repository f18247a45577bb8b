#include "puzzle/system/QXIngameSystem.h"

#include "platform/analytics/QXAnalyticsLogic.h"
#include "puzzle/actor/QXIngameActorManager.h"
#include "puzzle/actor/QXIngameGradePointCalculator.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/path/QXTilePathPropInfo.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/system/QXInGameTurnController.h"

#include <algorithm>
#include <cmath>

QXIngameSystem::QXIngameSystem() = default;
QXIngameSystem::~QXIngameSystem() = default;

bool QXIngameSystem::Initialize(QXUIIngameMain* ingameMain, QXTutorialSystem* tutorialSystem,
                                QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory, bool) {
    m_IngameMain = ingameMain;
    m_EffectFactory = effectFactory;
    m_InfoData = std::make_unique<QXIngameInfoData>();
    m_SoundSystem = soundSystem;
    m_Random = std::make_unique<QXRandom>();
    m_Random->Initialize();
    m_Board = std::make_unique<QX3MBoard>();
    m_Board->Initialize();
    m_TilePathPropInfo = std::make_unique<QXTilePathPropInfo>();
    m_TilePathPropInfo->Initialize(m_Board.get());
    m_ActorManager = std::make_unique<QXIngameActorManager>();
    m_ActorManager->Initialize();
    m_TurnController = std::make_unique<QXInGameTurnController>();
    m_TurnController->Initialize();
    m_CellPosCalculator = std::make_unique<QXCellPosCalculator>();
    m_CellPosCalculator->Initialize(nullptr, m_Board.get(), nullptr);
    m_TutorialSystem = tutorialSystem;
    m_GradePointCalculator = std::make_unique<QXIngameGradePointCalculator>();
    m_GradePointCalculator->Initialize(m_ActorManager.get(), m_InfoData.get());
    m_MatchingFinder = std::make_unique<QXBlockMatchingFinder>();
    m_MatchingFinder->Initialize(m_Board.get());
    return true;
}

void QXIngameSystem::SetupStage(QXIngameSettingData* settingData) {
    m_SettingData = settingData;
}

void QXIngameSystem::StartGame() {
    m_IsTutorialFocus = false;
}

void QXIngameSystem::Update() {}

void QXIngameSystem::Release() {
    m_IsTutorialFocus = false;
    m_InfoData.reset();
    m_TilePathPropInfo.reset();
    m_Board.reset();
    m_EffectFactory = nullptr;
    m_SoundSystem = nullptr;
    m_ActorManager.reset();
    m_TurnController.reset();
    m_CellPosCalculator.reset();
    m_TutorialSystem = nullptr;
    m_Random.reset();
    m_SettingData = nullptr;
    m_MatchingFinder.reset();
    if (m_GradePointCalculator) {
        m_GradePointCalculator->Release();
    }
    m_GradePointCalculator.reset();
}

QXIngameProcessorType QXIngameSystem::GetCurrentProcessorType() const {
    return static_cast<QXIngameProcessorType>(0);
}

bool QXIngameSystem::IsPlaying() const {
    return m_InfoData != nullptr;
}

bool QXIngameSystem::IsInputIdle() const {
    return IsPlaying();
}

bool QXIngameSystem::IsWaitingForInput() const {
    return true;
}

void QXIngameSystem::RestartStage() {}

void QXIngameSystem::RestartImmediately() {}

void QXIngameSystem::GiveUp() {
    SendStageAnalytics(false);
}

float QXIngameSystem::GetPlayingTime() const {
    return 0.0f;
}

void QXIngameSystem::SendStageAnalytics(bool cleared) {
    if (!m_InfoData) {
        return;
    }
    const QXIngameInfoData& info = *m_InfoData;
    // Whole seconds, halves to even, as the stage result reports them everywhere.
    const auto seconds = static_cast<int32_t>(std::nearbyint(GetPlayingTime()));
    QXAnalyticsLogic::LogStageResult(info.GetFieldType(), cleared, info.GetFieldLevel(),
                                     info.GetTotalMoveCount(), info.GetTotalRotateCount(), seconds,
                                     info.GetUseHintCount(), info.GetFirstExactlyMatchBlockID(),
                                     GetMostMovedTiles(), GetMostRotatedTiles());
}

namespace {

template <typename Count> std::vector<int32_t> MostCounted(const QX3MBoard* board, Count count) {
    std::vector<int32_t> ids;
    if (!board) {
        return ids;
    }
    int most = 0;
    for (int i = 0; i < board->BlockCount(); ++i) {
        most = std::max(most, count(*board->GetBlockByIndex(i)));
    }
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

std::vector<int32_t> QXIngameSystem::GetMostMovedTiles() const {
    return MostCounted(m_Board.get(), [](const QX3MBlock& tile) { return tile.m_MoveCount; });
}

std::vector<int32_t> QXIngameSystem::GetMostRotatedTiles() const {
    return MostCounted(m_Board.get(), [](const QX3MBlock& tile) { return tile.m_RotateCount; });
}

void QXIngameSystem::SetTutorialFocus(bool on, const std::vector<QXCoordinate>&,
                                      const std::vector<QXCoordinate>&, float) {
    if (on == m_IsTutorialFocus) {
        return;
    }
    m_IsTutorialFocus = on;
}

void QXIngameSystem::ClearTutorialFocus() {}

void QXIngameSystem::RefreshHintUI() {}

void QXIngameSystem::OnClickUndo() {}

void QXIngameSystem::OnClickHint() {}

void QXIngameSystem::StepSnapSize(bool up) {
    if (!m_Board) {
        return;
    }
    SetSnapSize(up ? std::min(200, m_Board->m_SnapSize + 1) : std::max(5, m_Board->m_SnapSize - 1));
}

void QXIngameSystem::AssignSnapCounts(int, int) {}

void QXIngameSystem::SetSnapSize(int snapSize) {
    if (!m_Board) {
        return;
    }
    m_Board->SetSnapSize(snapSize);
    m_CellPosCalculator->Refresh();
}

void QXIngameSystem::ChangeToResultGame() {}

bool QXIngameSystem::IsResultGame() const {
    return false;
}

void QXIngameSystem::UpdateTutorial() {}

void QXIngameSystem::ResetRender() {}

void QXIngameSystem::ReturnAllRenderTiles() {}
