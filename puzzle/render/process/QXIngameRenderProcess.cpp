/*
 * Connects the stage logic to what the player sees. Render records pass through PushRenderData
 * into the render manager, and a busy flag raised there is lowered by UpdateBusy once the queue
 * and the render tiles are at rest, so Update has to keep running for it to fall. Board state
 * takes another path: blocks are copied into pooled snapshots, applied to the render tiles, and
 * followed by passes that set the corner, warning and hint widgets. Those passes read the board
 * directly and take the id of a lifted tile, which they treat as absent from the board.
 */
#include "puzzle/render/process/QXIngameRenderProcess.h"

#include "ingame_view/board/QXUIBoard.h"
#include "ingame_view/board/QXUICellObject_Board.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/path/QXTilePathPropInfo.h"
#include "puzzle/render/block/QXRenderBlockManager.h"
#include "ui/helpers/QXUIUtils.h"

// The manager exists from construction on and Release only empties it, so the methods here can use
// it without a null check, even before Initialize.
QXIngameRenderProcess::QXIngameRenderProcess() : m_RenderManager(std::make_unique<QXIngameRenderManager>()) {}

QXIngameRenderProcess::~QXIngameRenderProcess() {
    for (std::unique_ptr<QX3MBlockExtInfo>& snapshot : m_RefreshSnapshots) {
        QX3MBlockExtInfo::ReturnToPool(std::move(snapshot));
    }
}

bool QXIngameRenderProcess::Initialize(QX3MBoard* board, QXRenderBlockManager* renderTileManager,
                                       QXUIIngameMain* ingameMain, QXIngameActorManager* actorManager,
                                       QXRandom* random, QXCellPosCalculator* calculator,
                                       QXIngameInfoData* stageInfo, QXTilePathPropInfo* tilePathInfo,
                                       QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory,
                                       bool noPresentation) {
    m_Board = board;
    m_RenderBlockManager = renderTileManager;
    m_IngameMain = ingameMain;
    m_CellPosCalculator = calculator;
    m_EffectFactory = effectFactory;
    m_InfoData = stageInfo;
    m_TilePathPropInfo = tilePathInfo;
    m_RefreshSnapshots.reserve(QXRenderBlockManager::ms_Capacity);
    // noPresentation only picks the manager's mode here, 1 or 0, which names the task host; the
    // flag that drops records is set through SetNoPresentation.
    return m_RenderManager->Initialize(this, board, renderTileManager, calculator, ingameMain, actorManager,
                                       random, stageInfo, soundSystem, effectFactory, noPresentation ? 1 : 0);
}

void QXIngameRenderProcess::Release() {
    m_Board = nullptr;
    m_RenderBlockManager = nullptr;
    m_IngameMain = nullptr;
    m_EffectFactory = nullptr;
    m_InfoData = nullptr;
    m_TilePathPropInfo = nullptr;
    m_CellPosCalculator = nullptr;
    m_RenderManager->Release();
}

void QXIngameRenderProcess::ClearRenderData() {
    // With presentation off, the manager is told to keep its tasks. The busy flag then falls at
    // once, without waiting for render tiles that still animate.
    m_RenderManager->Clear(m_IsNoPresentation);
    m_IsBusy = false;
}

void QXIngameRenderProcess::Reset() {
    ClearRenderData();
    m_IsSkip = false;
}

std::unique_ptr<QXIngameRenderProcessorData>
QXIngameRenderProcess::GetRenderData(QXIngameRenderProcessorType type) {
    return m_RenderManager->GetData(type);
}

bool QXIngameRenderProcess::PushRenderData(std::unique_ptr<QXIngameRenderProcessorData> data) {
    // A dropped record goes back to the pool instead of being destroyed, and the busy flag stays
    // as it is, so the logic does not wait for an effect that is not shown.
    if (m_IsSkip || m_IsNoPresentation) {
        m_RenderManager->PutData(std::move(data));
        return false;
    }
    m_IsBusy = true;
    return m_RenderManager->Push(std::move(data));
}

void QXIngameRenderProcess::PushBackUnused(std::unique_ptr<QXIngameRenderProcessorData> data) {
    m_RenderManager->PutData(std::move(data));
}

void QXIngameRenderProcess::Update() {
    if (!m_IsNoPresentation) {
        m_RenderManager->Update();
    }
    UpdateBusy();
}

void QXIngameRenderProcess::UpdateBusy() {
    // This method only lowers the flag; PushRenderData is what raises it. A tile that animates
    // while the flag is down therefore does not make the process busy.
    if (!m_IsBusy || m_RenderManager->IsBusy()) {
        return;
    }
    if (m_RenderBlockManager != nullptr) {
        for (int i = 0; i < m_RenderBlockManager->Count(); ++i) {
            if (m_RenderBlockManager->GetByIndex(i)->IsBusy()) {
                return;
            }
        }
    }
    m_IsBusy = false;
}

float QXIngameRenderProcess::GetMaxQueuedDelay() const {
    return m_IsNoPresentation ? 0.0f : m_RenderManager->GetMaxDelay();
}

void QXIngameRenderProcess::RefreshAllTiles() {
    if (m_IsNoPresentation || m_Board == nullptr) {
        return;
    }
    for (int i = 0; i < m_Board->BlockCount(); ++i) {
        if (std::unique_ptr<QX3MBlockExtInfo> snapshot =
                QX3MBlockExtInfo::CreateFromBlock(m_Board->GetBlockByIndex(i))) {
            m_RefreshSnapshots.push_back(std::move(snapshot));
        }
    }
    RefreshTiles(m_RefreshSnapshots);
    // RefreshTiles has given the snapshots back to their pool and left null pointers behind; clear
    // drops these and keeps the vector's capacity for the next refresh.
    m_RefreshSnapshots.clear();
    RefreshTileWidgets(-1);
}

void QXIngameRenderProcess::RefreshTiles(std::vector<std::unique_ptr<QX3MBlockExtInfo>>& snapshots) {
    for (std::unique_ptr<QX3MBlockExtInfo>& snapshot : snapshots) {
        if (!snapshot) {
            continue;
        }
        QXRenderBlock* renderTile = nullptr;
        if (m_RenderBlockManager != nullptr) {
            m_RenderBlockManager->CreateRenderBlock(snapshot->Id);
            renderTile = m_RenderBlockManager->GetById(snapshot->Id);
        }
        const bool isTile = QX3MBlockUtil::IsValidKind(snapshot->Kind);
        if (renderTile != nullptr) {
            // Goes through off even when the tile is already on, so a valid tile is switched on
            // anew at each refresh; one without a valid kind stays off.
            renderTile->SetActive(false);
            renderTile->SetActive(isTile);
            renderTile->SetRootObjectActive(true);
            renderTile->SetVisible(isTile);
        }
        RefreshTileView(snapshot.get());
        if (renderTile != nullptr && isTile) {
            renderTile->StopAnimation();
        }
        QX3MBlockExtInfo::ReturnToPool(std::move(snapshot));
    }
}

void QXIngameRenderProcess::RefreshTileView(const QX3MBlockExtInfo* snapshot) {
    if (snapshot == nullptr) {
        return;
    }
    QXRenderBlock* renderTile = GetRenderTile(snapshot->Id);
    if (renderTile == nullptr) {
        return;
    }
    renderTile->SetInfo(snapshot->Kind, snapshot->EdgeLeft, snapshot->EdgeRight, snapshot->EdgeTop,
                        snapshot->EdgeBottom, snapshot->Rotation, snapshot->Region, snapshot->Cell.x,
                        snapshot->Cell.y, snapshot->IsStatic, snapshot->IsNew);
    // SetInfo has already passed on the kind, so a tile without a valid kind is updated but keeps
    // its old position.
    if (!QX3MBlockUtil::IsValidKind(snapshot->Kind)) {
        return;
    }
    glm::vec2 local{0.0f, 0.0f};
    if (m_CellPosCalculator != nullptr) {
        if (snapshot->Region == QXCellRegionType::Space) {
            local = m_CellPosCalculator->SpaceCellToLocal(snapshot->Cell.x, snapshot->Cell.y, true);
        } else if (snapshot->Region == QXCellRegionType::Board) {
            local = m_CellPosCalculator->BoardCellToLocal(snapshot->Cell.x, snapshot->Cell.y);
        }
    }
    renderTile->SetLocalPosition(local.x, local.y);
}

QXRenderBlock* QXIngameRenderProcess::GetRenderTile(int tileId) const {
    return m_RenderBlockManager != nullptr ? m_RenderBlockManager->GetById(tileId) : nullptr;
}

int QXIngameRenderProcess::GetRenderTileCount() const {
    return m_RenderBlockManager != nullptr ? m_RenderBlockManager->Count() : 0;
}

void QXIngameRenderProcess::CancelDrag(int tileId) {
    if (m_IsNoPresentation) {
        return;
    }
    if (QXRenderBlock* renderTile = GetRenderTile(tileId)) {
        renderTile->MoveToDragStart();
    }
}

void QXIngameRenderProcess::RefreshTileWidgets(int draggedTileId) {
    RefreshCornerWidgets(draggedTileId);
    RefreshWarningWidgets(draggedTileId);
    RefreshHintCells(draggedTileId);
}

void QXIngameRenderProcess::RefreshHintCells(int draggedTileId) {
    QXUIBoard* boardView = m_IngameMain != nullptr ? m_IngameMain->m_UIBoard : nullptr;
    if (m_Board == nullptr || boardView == nullptr) {
        return;
    }
    const int cellSize = m_CellPosCalculator != nullptr ? m_CellPosCalculator->GetBoardCellSize() : 0;
    for (int i = 0; i < m_Board->BoardCellCount(); ++i) {
        const QX3MCell& cell = *m_Board->GetBoardCellByIndex(i);
        QXUICellObject_Board* cellView = boardView->GetBoardCellObject(cell.m_Coord.x, cell.m_Coord.y);
        if (cellView == nullptr) {
            continue;
        }
        const bool matched = m_Board->IsCellExactlyMatched(cell);
        if (cell.m_IsHint) {
            if (matched) {
                cellView->HideHintObject();
            } else {
                const QXUIBlockObjectType type = QXUIUtils::ToUIBlockObjectType(cellView->m_ExpectedKind);
                // With no widget type for the expected kind, the continue also leaves the cell
                // sprite as it was.
                if (type == QXUIBlockObjectType::None) {
                    continue;
                }
                cellView->ShowHintObject(cellView->m_ExpectedKind, type, cellSize);
            }
        }
        // The lifted tile does not count as covering its cell. A plain empty cell shows its
        // sprite, a plain cell under a resting tile hides it, and an empty hint cell that is not
        // yet matched hides it too, leaving the place to the hint.
        const bool coveredByResting = cell.HasBlock() && cell.m_BlockId != draggedTileId;
        cellView->SetEnableCellSprite(!(coveredByResting || (cell.m_IsHint && !matched)));
    }
}

void QXIngameRenderProcess::RefreshWarningWidgets(int draggedTileId) {
    if (m_Board == nullptr) {
        return;
    }
    for (int i = 0; i < m_Board->BlockCount(); ++i) {
        const QX3MBlock* tile = m_Board->GetBlockByIndex(i);
        QXRenderBlock* renderTile = tile != nullptr ? GetRenderTile(tile->m_Id) : nullptr;
        if (renderTile == nullptr) {
            continue;
        }
        bool anyInnerWarning = false;
        for (int side = 0; side < static_cast<int>(QXBlockDirType::MaxCount); ++side) {
            const auto dir = static_cast<QXBlockDirType>(side);
            // Only the top and left sides answer to the outer rule.
            const bool inner = IsWarningSide(*tile, draggedTileId, dir, false);
            // On the top and left sides the side widget follows the outer rule, while the centre
            // mark still counts the plain result. A left side that clashes with a tile on a usable
            // cell thus lights the centre mark but not its own widget.
            const bool outerSide = dir == QXBlockDirType::Top || dir == QXBlockDirType::Left;
            renderTile->SetWarningWidget(side,
                                         outerSide ? IsWarningSide(*tile, draggedTileId, dir, true) : inner);
            anyInnerWarning = anyInnerWarning || inner;
        }
        renderTile->SetCenterWarning(anyInnerWarning);
    }
}

void QXIngameRenderProcess::RefreshCornerWidgets(int draggedTileId) {
    if (m_Board == nullptr) {
        return;
    }
    for (int i = 0; i < m_Board->BlockCount(); ++i) {
        const QX3MBlock* tile = m_Board->GetBlockByIndex(i);
        if (tile == nullptr || !IsCornerKind(*tile)) {
            continue;
        }
        QXRenderBlock* renderTile = GetRenderTile(tile->m_Id);
        if (renderTile == nullptr) {
            continue;
        }
        const int turns = static_cast<int>(tile->m_Rotation);
        for (int corner = 0; corner < 4; ++corner) {
            // The widget slot stays fixed on the tile while the tile turns, so the slot's corner
            // is turned by the tile's rotation to find the board corner to test. With no turns the
            // two are equal.
            const QXBlockDirType modelCorner =
                QXUIUtils::RotateDirCW(static_cast<QXBlockDirType>(corner), turns);
            renderTile->SetCornerWidget(corner,
                                        HasCastleCorner(*tile, static_cast<int>(modelCorner), draggedTileId));
        }
    }
}

// Kinds outside this list are passed over by RefreshCornerWidgets altogether, so it does not even
// switch their corner widgets off; T_014 and T_015 are among them.
bool QXIngameRenderProcess::IsCornerKind(const QX3MBlock& tile) {
    switch (tile.m_Kind) {
    case QXBlockKindType::T_011:
    case QXBlockKindType::T_012:
    case QXBlockKindType::T_013:
    case QXBlockKindType::T_016:
    case QXBlockKindType::T_017:
    case QXBlockKindType::T_018:
        return true;
    default:
        return false;
    }
}

// On a ring of four sides, three steps forward end one side back, which spares a negative step
// count.
QXBlockDirType QXIngameRenderProcess::PrevDir(QXBlockDirType dir) {
    return QX3MBlockUtil::StepDir(dir, 3);
}

bool QXIngameRenderProcess::IsWarningSide(const QX3MBlock& tile, int draggedTileId, QXBlockDirType side,
                                          bool outerRule) const {
    // Tiles in the Space region and the lifted tile itself carry no warnings. Returning false
    // here, rather than skipping them in the caller, lets RefreshWarningWidgets switch their
    // widgets off.
    if (m_Board == nullptr || tile.m_Region == QXCellRegionType::Space || tile.m_Id == draggedTileId) {
        return false;
    }
    const QXBlockTileType edge = tile.GetEdge(side);
    const QXCoordinate neighbour = QX3MBlockUtil::GetNeighbourCoord(side, tile.m_Cell);
    const QX3MCell* cell = m_Board->GetBoardCell(neighbour.x, neighbour.y);
    // Here only the rim matters: with no cell or an Unusable one next door, an edge other than
    // Grass warns. A usable cell next door gives false even if the edges clash, as that seam is
    // also the other tile's bottom or right side, which the rule below tests.
    if (outerRule && (side == QXBlockDirType::Top || side == QXBlockDirType::Left)) {
        if (cell == nullptr) {
            return edge != QXBlockTileType::Grass;
        }
        return edge != QXBlockTileType::Grass && cell->m_UsableType == QXCellUsableType::Unusable;
    }
    // An empty cell holds no tile, so it never counts as holding the lifted one.
    if (cell != nullptr && cell->HasBlock() && cell->m_BlockId == draggedTileId) {
        return false;
    }
    return !QXInGameUtil::IsNeighbourEdgeCompatible(edge, cell, QX3MBlockUtil::GetOppositeDir(side), false,
                                                    *m_Board);
}

bool QXIngameRenderProcess::HasCastleCorner(const QX3MBlock& tile, int corner, int draggedTileId) const {
    if (m_Board == nullptr || tile.m_Region == QXCellRegionType::Space || tile.m_Id == draggedTileId) {
        return false;
    }
    // Corner 0 lies between the neighbours at (-1, 0) and (0, -1); the other corners turn that
    // pair. For corners 1 to 3 the angle is 360 - 90 * corner, negated at the call: corner 1 turns
    // by -270, which equals +90, and corner 2 by -180, giving the neighbours at (1, 0) and (0, 1).
    float angle = 0.0f;
    switch (corner) {
    case 1:
        angle = 270.0f;
        break;
    case 2:
        angle = 180.0f;
        break;
    case 3:
        angle = 90.0f;
        break;
    default:
        break;
    }
    const QXCoordinate p = QXCoordinate::Add(tile.m_Cell, QXCoordinate::Rotate({-1, 0}, -angle));
    const QXCoordinate q = QXCoordinate::Add(tile.m_Cell, QXCoordinate::Rotate({0, -1}, -angle));
    // Either neighbour is enough. For corner 0 the first one must have Castle on its Right side,
    // which faces this tile, and something else on Top; the second needs Castle on Bottom and
    // something else on Left. A null block counts as no match.
    if (IsCastleCornerPair(m_Board->GetBlockAt(QXCellRegionType::Board, p.x, p.y), corner,
                           QXBlockDirType::Right, QXBlockDirType::Top, draggedTileId)) {
        return true;
    }
    return IsCastleCornerPair(m_Board->GetBlockAt(QXCellRegionType::Board, q.x, q.y), corner,
                              QXBlockDirType::Bottom, QXBlockDirType::Left, draggedTileId);
}

bool QXIngameRenderProcess::IsCastleCornerPair(const QX3MBlock* tile, int corner, QXBlockDirType sideA,
                                               QXBlockDirType sideB, int draggedTileId) const {
    if (tile == nullptr || tile->m_Id == draggedTileId) {
        return false;
    }
    if (corner >= 1 && corner <= 3) {
        // Turns both sides along with the corner, 4 - corner steps back: corner 3 takes one step,
        // and corner 2 takes two, which makes Right and Top into Left and Bottom. Corner 0 keeps
        // the sides as given, because they are written for it.
        for (int step = 0; step < 4 - corner; ++step) {
            sideA = PrevDir(sideA);
            sideB = PrevDir(sideB);
        }
    }
    return tile->GetEdge(sideA) == QXBlockTileType::Castle && tile->GetEdge(sideB) != QXBlockTileType::Castle;
}

void QXIngameRenderProcess::PlayStageClearPresentation() {
    if (m_RenderBlockManager != nullptr) {
        for (int i = 0; i < m_RenderBlockManager->Count(); ++i) {
            m_RenderBlockManager->GetByIndex(i)->PlayStageClear();
        }
    }
    if (m_TilePathPropInfo != nullptr) {
        m_TilePathPropInfo->BuildPathProps();
    }
    if (m_IngameMain != nullptr) {
        m_IngameMain->PlayTileMoveObjectDirect(m_TilePathPropInfo);
        m_IngameMain->SetActiveMenuButton(false);
    }
    // Only the fireworks go through the queue: under skip or no presentation they are dropped,
    // while the steps above still run. Once accepted, they keep the process busy until their
    // processor is done.
    PushRenderData(GetRenderData(QXIngameRenderProcessorType::ShowFireWorks));
}

void QXIngameRenderProcess::PlayShowAnimation() {
    if (m_IngameMain != nullptr) {
        m_IngameMain->PlayIngameShowAnimTransform();
    }
}

void QXIngameRenderProcess::PlayHideAnimation() {
    if (m_IngameMain != nullptr) {
        m_IngameMain->PlayIngameHideAnimation();
    }
}

// Queued records and running processors are left alone here; ClearRenderData deals with those.
void QXIngameRenderProcess::RemoveAllRenderTiles() {
    if (m_RenderBlockManager != nullptr) {
        m_RenderBlockManager->ReturnAll();
    }
}
