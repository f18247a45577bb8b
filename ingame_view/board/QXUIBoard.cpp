/*
 * Builds the view of a puzzle board: a grid of cells, a grid of corner pieces that draws the
 * outline around the shown cells, and a pool of walkers moving along the tile paths. Initialize
 * has to come before SetBoardInfo, because the cell position calculator places both grids. The
 * corner pieces are worked out from the cell views, so the cells are built first. Views of an
 * earlier stage go through free queues and are used again before new ones are cloned. The walkers
 * are run by a task that lasts as long as m_Board stays the same.
 */
#include "ingame_view/board/QXUIBoard.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/single/utils/QXTransform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "ingame_view/block/QXUITweenRestart.h"
#include "ingame_view/board/QXUICellDecorateObject.h"
#include "ingame_view/board/QXUICellObject_Board.h"
#include "ingame_view/board/walker/QXUITileMoveObject.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/math/QXMath.h"
#include "puzzle/path/QXTilePathPropInfo.h"
#include "toolkit/core/Panel.h"
#include "toolkit/tween/TweenAlpha.h"
#include "ui/helpers/QXUIUtils.h"

#include <algorithm>
#include <optional>

namespace {

eng::Transform* TransformOf(const eng::Ref<eng::Object>& object) {
    return object ? &object->GetTransform() : nullptr;
}

// A clone lands at the root: it joins the layer of the part of the board it goes to.
template <typename T> T* CreateUnder(const char* path, const eng::Ref<eng::Object>& parent) {
    T* created = QXPrefabComponent::InstantiateResource<T>(path);
    if (created) {
        // The parent is used without a check, so it must be set: both grid builders return before
        // they get here when their grid is missing. The layer is all that is taken from it; the
        // builders attach the clone themselves.
        Module::Utils::QXTransform::SetLayer(&created->GetObject(), parent->Layer());
    }
    return created;
}

// Takes the oldest waiting view. References that no longer lead to an object are dropped on the
// way, so null means the queue is used up and a new clone is needed.
template <typename T> T* TakeFree(std::deque<eng::Ref<T>>& queue) {
    while (!queue.empty()) {
        T* free = queue.front().Get();
        queue.pop_front();
        if (free) {
            return free;
        }
    }
    return nullptr;
}

// The views of the last stage wait in the queue for the next one.
template <typename T> void FreeAll(std::vector<eng::Ref<T>>& list, std::deque<eng::Ref<T>>& queue) {
    for (const eng::Ref<T>& view : list) {
        if (view) {
            view->SetActive(false);
            queue.push_back(view);
        }
    }
    // A view must not stay in the list once it is queued, or the next build could hand it out
    // while its old slot still points to it.
    list.clear();
}

} // namespace

QXUIBoard::QXUIBoard() {
    m_CellObjectList.reserve(ms_InitialCapacity);
    m_CellDecoObjectList.reserve(ms_InitialCapacity);
    m_TileMoveObjectList.reserve(ms_InitialCapacity);
}

QXUIBoard* QXUIBoard::Create(eng::Transform* parent) {
    QXUIBoard* board = QXPrefabComponent::InstantiateResource<QXUIBoard>(TemplatePath);
    if (board && parent) {
        Module::Utils::QXTransform::AttachChildWithLayer(parent, &board->GetTransform());
    }
    return board;
}

void QXUIBoard::Describe(eng::Fields& fields) {
    fields("m_BlockParent", m_BlockParent);
    fields("m_FocusBlockParent", m_FocusBlockParent);
    fields("m_MoveTileParent", m_MoveTileParent);
    fields("m_TutorialFocusBlockLockerGroup", m_TutorialFocusBlockLockerGroup);
    fields("m_twToturialPanelAlpha", m_twToturialPanelAlpha);
    fields("m_BlockPanel", m_BlockPanel);
    fields("m_BoardCellGrid", m_BoardCellGrid);
    fields("m_CellDecorateGrid", m_CellDecorateGrid);
    fields("m_BoardAnimation", m_BoardAnimation);
    fields("m_BoardStaticOffsetPosTransform", m_BoardStaticOffsetPosTransform);
}

void QXUIBoard::Awake() {
    SetActiveTutorialFocusBlock(false);
}

bool QXUIBoard::Initialize(QXCellPosCalculator* calculator, const QX3MBoard* board,
                           const QXIngameInfoData* /*stageInfo*/) {
    // Calculator and board are kept without ownership, so they must outlive their use here, until
    // Clear or another Initialize replaces them.
    m_CellPosCalculator = calculator;
    m_Board = board;
    m_AddHighBlockPanelDepth = 0;
    return true;
}

void QXUIBoard::Clear() {
    // Forgetting the board also ends a running walker task, which compares m_Board with the stage
    // it started on. The cell and corner views stay in their lists until the next build queues
    // them.
    m_CellPosCalculator = nullptr;
    m_Board = nullptr;
    HideTileMoveObjectAll();
}

void QXUIBoard::SetBoardInfo(const QXIngameInfoData* /*stageInfo*/, const QX3MBoard* board) {
    // The grids are built from the board passed in, while m_Board, which the walkers and the round
    // height read, is set by Initialize and Clear alone.
    ResetView();
    InitBoardCellAll(board);
    HideTileMoveObjectAll();
}

void QXUIBoard::ResetView() {
    if (HasObject()) {
        Module::Utils::QXTransform::ResetLocal(&GetTransform());
    }
    SetActiveTutorialFocusBlock(false);
    if (m_BoardStaticOffsetPosTransform) {
        const float offset = m_CellPosCalculator ? m_CellPosCalculator->GetHalfScreenHeight() : 0.0f;
        m_BoardStaticOffsetPosTransform->GetTransform().SetLocalPosition({0.0f, offset, 0.0f});
    }
}

void QXUIBoard::InitBoardCellAll(const QX3MBoard* board) {
    // The builders below use the calculator without checking it again, so this guard has to stay
    // ahead of them.
    if (!board || !m_CellPosCalculator) {
        return;
    }
    // The order matters: the colour pass goes over both lists, and the last step reads the
    // finished cell views to choose the corner sprites.
    InitBoardCellObjectAll(*board);
    InitCellDecoObjectAll(*board);
    SetDefaultCellColorAll();
    UpdateCellDecoSpriteAll();
}

QXUICellObject_Board* QXUIBoard::TakeCellObject() {
    if (QXUICellObject_Board* free = TakeFree(m_FreeCellObjects)) {
        return free;
    }
    return CreateUnder<QXUICellObject_Board>(QXUICellObject_Board::TemplatePath, m_BoardCellGrid);
}

QXUICellDecorateObject* QXUIBoard::TakeCellDecoObject() {
    if (QXUICellDecorateObject* free = TakeFree(m_FreeCellDecoObjects)) {
        return free;
    }
    return CreateUnder<QXUICellDecorateObject>(QXUICellDecorateObject::TemplatePath, m_CellDecorateGrid);
}

void QXUIBoard::InitBoardCellObjectAll(const QX3MBoard& board) {
    FreeAll(m_CellObjectList, m_FreeCellObjects);
    // The size is stored even when the grid is missing. The list is then empty, and the index
    // check in GetBoardCellObject answers null for coordinates that lie within the size.
    m_Width = board.m_BoardWidth;
    m_Height = board.m_BoardHeight;
    if (!m_BoardCellGrid) {
        return;
    }
    // Cells are stored row by row: on a board 9 wide, cell (2, 1) has index 2 + 1 * 9 = 11. The
    // slots start empty, so a build that stops early leaves null entries, which the loops over
    // this list skip.
    m_CellObjectList.resize(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height));
    const int cellSize = m_CellPosCalculator->GetBoardCellSize();
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            QXUICellObject_Board* view = TakeCellObject();
            if (!view) {
                // The template is missing: one log line, no more tries.
                return;
            }
            // The model always holds every cell; one it lacks is drawn as a cell nobody may use.
            const QX3MCell* cell = board.GetCell(QXCellRegionType::Board, x, y);
            // The view may come from the queue with the values of its last cell, so all of these
            // are written again, also when the model has no cell here.
            view->m_Coord = {x, y};
            view->m_UsableType = cell ? cell->m_UsableType : QXCellUsableType::Unusable;
            view->m_RegionType = QXCellRegionType::Board;
            view->m_ExpectedKind = cell ? cell->m_ExpectedKind : QXBlockKindType::Unusable;
            view->m_ExpectedRotation = cell ? cell->m_ExpectedRotation : QXBlockRotateType::CW_0;
            view->m_IsStatic = cell && cell->m_IsStatic;
            view->OnInitialize();
            view->SetSprite(DefaultCellSpriteName);
            view->SetSpriteSize(cellSize);
            view->SetParent(TransformOf(m_BoardCellGrid));
            view->UpdateCellActiveSprite();
            view->SetActiveFindMatchSprite(false);
            view->SetActiveFindMatchLabel(false);
            view->SetActive(true);
            m_CellObjectList[static_cast<std::size_t>(x + y * m_Width)] = view;
            // The position is local to the grid, so it is set after SetParent.
            view->SetLocalPosition(glm::vec3(m_CellPosCalculator->BoardCellToLocal(x, y), 0.0f));
        }
    }
}

void QXUIBoard::InitCellDecoObjectAll(const QX3MBoard& board) {
    FreeAll(m_CellDecoObjectList, m_FreeCellDecoObjects);
    if (!m_CellDecorateGrid) {
        return;
    }
    // There is one more corner than cells in both directions: a 9 by 9 board has 10 by 10 corners,
    // 100 pieces in all.
    const int width = board.m_BoardWidth + 1;
    const int height = board.m_BoardHeight + 1;
    m_CellDecoObjectList.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const int cellSize = m_CellPosCalculator->GetBoardCellSize();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            QXUICellDecorateObject* decoration = TakeCellDecoObject();
            if (!decoration) {
                return;
            }
            decoration->SetSpriteSize(cellSize);
            decoration->SetParent(TransformOf(m_CellDecorateGrid));
            decoration->ReturnDecoSpriteParent();
            decoration->ApplyGradient(false);
            m_CellDecoObjectList[static_cast<std::size_t>(x + y * width)] = decoration;
            decoration->SetLocalPosition(m_CellPosCalculator->BoardCellToLocalTopLeft(x, y));
            // Queued pieces were hidden by FreeAll, so they are switched on here;
            // UpdateCellDecoSpriteAll then hides those that lie on no outline.
            decoration->SetActive(true);
        }
    }
}

void QXUIBoard::UpdateCellDecoSpriteAll() {
    // Undoes the index of InitCellDecoObjectAll and must use the same row length. With 9 cells
    // across a row holds 10 corners, so index 23 is corner (3, 2).
    const int width = m_Width + 1;
    for (std::size_t i = 0; i < m_CellDecoObjectList.size(); ++i) {
        QXUICellDecorateObject* decoration = m_CellDecoObjectList[i].Get();
        if (!decoration) {
            continue;
        }
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        const QXUIObjectNotExistType mask = GetCellBlockNotExistType(x, y);
        decoration->SetInfo(CellAtlasPath, QXUIUtils::GetCellDecoSpriteName(mask));
        // A corner inside the usable cells or outside all of them lies on no outline.
        const bool shown = mask != QXUIObjectNotExistType::None && mask != QXUIObjectNotExistType::LTRTLBRB;
        decoration->SetActive(shown);
        decoration->SetActiveSprite(shown);
        decoration->SetActiveDecoCellSprite(false);
    }
}

QXUICellObject_Board* QXUIBoard::GetBoardCellObject(int x, int y) {
    // Both coordinates are checked before the index is formed, since a bad x can still give a
    // valid index: on a board 9 wide, (-1, 1) would become 8, the last cell of the row before.
    // Null for a place off the board is also what lets the corner masks treat the border as empty.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) {
        return nullptr;
    }
    const std::size_t index = static_cast<std::size_t>(x + y * m_Width);
    return index < m_CellObjectList.size() ? m_CellObjectList[index].Get() : nullptr;
}

QXUICellDecorateObject* QXUIBoard::GetCellDecoObject(int x, int y) {
    const int width = m_Width + 1;
    if (x < 0 || y < 0 || x >= width || y >= m_Height + 1) {
        return nullptr;
    }
    const std::size_t index = static_cast<std::size_t>(x + y * width);
    return index < m_CellDecoObjectList.size() ? m_CellDecoObjectList[index].Get() : nullptr;
}

// Corner (x, y) touches four cells, from (x - 1, y - 1) to (x, y), and the mask gets a bit for
// each one that is off the board, has no view or is not shown. With all cells shown, corner (0, 0)
// has only the cell at its lower right and gives LT, RT and LB, while corner (1, 1) of a board at
// least 2 by 2 gives None.
QXUIObjectNotExistType QXUIBoard::GetCellBlockNotExistType(int x, int y) {
    const auto missing = [this](int cx, int cy) {
        const QXUICellObject_Board* cell = GetBoardCellObject(cx, cy);
        return !cell || !cell->IsShow();
    };
    int mask = 0;
    mask |= missing(x - 1, y - 1) ? static_cast<int>(QXUIObjectNotExistType::LT) : 0;
    mask |= missing(x, y - 1) ? static_cast<int>(QXUIObjectNotExistType::RT) : 0;
    mask |= missing(x - 1, y) ? static_cast<int>(QXUIObjectNotExistType::LB) : 0;
    mask |= missing(x, y) ? static_cast<int>(QXUIObjectNotExistType::RB) : 0;
    return static_cast<QXUIObjectNotExistType>(mask);
}

void QXUIBoard::SetDefaultCellColorAll() {
    UpdateCellColorAll(QXGamePropertyData::GetOrDefault().m_CellBGColor);
}

void QXUIBoard::UpdateCellColorAll(const glm::vec4& color) {
    for (const eng::Ref<QXUICellObject_Board>& cell : m_CellObjectList) {
        if (QXUICellObject_Board* view = cell.Get()) {
            view->SetSpriteColor(color);
        }
    }
    for (const eng::Ref<QXUICellDecorateObject>& decoration : m_CellDecoObjectList) {
        if (QXUICellDecorateObject* view = decoration.Get()) {
            view->SetDecoCellSpriteColor(color);
        }
    }
}

void QXUIBoard::SetCellColor(int x, int y, const glm::vec4& color) {
    if (QXUICellObject_Board* cell = GetBoardCellObject(x, y)) {
        cell->SetSpriteColor(color);
    }
}

bool QXUIBoard::EnqueueCacheBoardCellObject(QXUICellObject_Board* cell) {
    if (!cell) {
        return false;
    }
    // The cell is only queued: it is not hidden here and keeps its slot in m_CellObjectList. The
    // caller sees to both, because FreeAll would queue a cell that is still listed a second time.
    m_FreeCellObjects.emplace_back(cell);
    return true;
}

bool QXUIBoard::EnqueueCacheCellDecoObject(QXUICellDecorateObject* decoration) {
    if (!decoration) {
        return false;
    }
    m_FreeCellDecoObjects.emplace_back(decoration);
    return true;
}

void QXUIBoard::SetBlockPenelDepth(int depth) {
    if (m_BlockPanel) {
        m_BlockPanel->SetDepth(depth);
    }
}

void QXUIBoard::SetSortingOrder(int order) {
    if (m_BlockPanel) {
        m_BlockPanel->SetSortingOrder(order);
    }
}

void QXUIBoard::PlayBoardAnimation(BoardAnimationType type) {
    if (!m_BoardAnimation) {
        return;
    }
    switch (type) {
    case BoardAnimationType::Scale:
        m_BoardAnimation->Play("Scale");
        break;
    case BoardAnimationType::EarthQuake:
        m_BoardAnimation->Play("EarthQuake");
        break;
    default:
        m_BoardAnimation->Play("");
        break;
    }
}

float QXUIBoard::GetCurrRoundBoardHeight() const {
    // Rows from the origin row to the end of the board: 20 rows with the origin at 11 give 9.
    // Without a board the answer is 0.
    return m_Board ? static_cast<float>(m_Board->m_BoardHeight - m_Board->m_BoardOriginY) : 0.0f;
}

void QXUIBoard::SetActive(bool active) {
    if (HasObject()) {
        GetObject().SetActive(active);
    }
}

void QXUIBoard::SetActiveTutorialFocusBlock(bool active) {
    m_IsTutorialFocusBlockActive = active;
    if (m_TutorialFocusBlockLockerGroup) {
        m_TutorialFocusBlockLockerGroup->SetActive(active);
    }
}

void QXUIBoard::SetDecoParentAll(eng::Transform* parent) {
    for (const eng::Ref<QXUICellDecorateObject>& decoration : m_CellDecoObjectList) {
        if (QXUICellDecorateObject* view = decoration.Get()) {
            view->SetSpriteParent(parent);
        }
    }
}

// The way back from SetDecoParentAll. The cells go back under their grid as well, although that
// method moves only the corner sprites.
void QXUIBoard::ReturnCellAndDecoParentAll() {
    for (const eng::Ref<QXUICellDecorateObject>& decoration : m_CellDecoObjectList) {
        if (QXUICellDecorateObject* view = decoration.Get()) {
            view->ReturnDecoSpriteParent();
        }
    }
    for (const eng::Ref<QXUICellObject_Board>& cell : m_CellObjectList) {
        if (QXUICellObject_Board* view = cell.Get()) {
            view->SetParent(TransformOf(m_BoardCellGrid));
        }
    }
}

void QXUIBoard::PlayTutorialPanelAlpha(bool show, float duration) {
    if (!m_twToturialPanelAlpha) {
        return;
    }
    tk::TweenAlpha& tweener = *m_twToturialPanelAlpha;
    // Both ends are set on each call, and the restart begins at the first one. A call in the
    // middle of a fade therefore jumps to fully clear or fully opaque before it runs.
    tweener.m_From = show ? 0.0f : 1.0f;
    tweener.m_To = show ? 1.0f : 0.0f;
    tweener.SetDuration(duration);
    QXUITweenRestart(tweener);
}

eng::Transform* QXUIBoard::BlockParent() const {
    return TransformOf(m_BlockParent);
}

eng::Transform* QXUIBoard::FocusBlockParent() const {
    return TransformOf(m_FocusBlockParent);
}

int QXUIBoard::WantedTileMoveObjectCount() const {
    if (!m_Board) {
        return 0;
    }
    // Walkers per usable cell, rounded to a whole number: a factor of 0.1 on 63 usable cells gives
    // 6.3, so 6 walkers. A negative factor ends as 0.
    const float wanted = QXGamePropertyData::GetOrDefault().m_fMakeMoveObjectPerTile *
                         static_cast<float>(m_Board->CountUsableBoardCells());
    return std::max(0, QXMath::RoundToInt(wanted));
}

int QXUIBoard::CountActiveTileMoveObjects() const {
    int active = 0;
    for (const eng::Ref<QXUITileMoveObject>& walker : m_TileMoveObjectList) {
        // The active flag of a walker's object marks it as in use; SpawnTileMoveObject picks its
        // free walker by the same flag, so the two must agree.
        if (walker && walker->GetObject().ActiveSelf()) {
            ++active;
        }
    }
    return active;
}

void QXUIBoard::HideTileMoveObjectAll() {
    for (const eng::Ref<QXUITileMoveObject>& walker : m_TileMoveObjectList) {
        if (walker) {
            walker->Clear();
            walker->SetActive(false);
        }
    }
}

// Starts one walker at most. When the path offers no start or all walkers are in use nothing
// happens, and the task simply tries again later.
void QXUIBoard::SpawnTileMoveObject(QXTilePathPropInfo& pathInfo, int cellSize) {
    const std::optional<QXTilePathProp> start = pathInfo.GetRandomPathProp();
    if (!start) {
        return;
    }
    for (const eng::Ref<QXUITileMoveObject>& walker : m_TileMoveObjectList) {
        if (walker && !walker->GetObject().ActiveSelf()) {
            walker->SetActive(true);
            walker->Set(&pathInfo, *start);
            walker->SetScale(cellSize);
            walker->StartMove();
            return;
        }
    }
}

eng::Task QXUIBoard::StartTileMoveObjectDirect(QXTilePathPropInfo* pathInfo) {
    // The task runs on the HUD's object: the board may go while it waits. The
    // path grid is the stage's, so the walking ends once the board forgets it.
    const eng::Ref<QXUIBoard> self(this);
    // The stage's address serves as its mark. After a wait showsStage must be asked before any
    // member is touched; it tests the reference first, as the board itself may be gone, and only
    // then compares m_Board.
    const QX3MBoard* stage = m_Board;
    const auto showsStage = [&self, stage] { return self && self->m_Board == stage; };
    HideTileMoveObjectAll();
    if (!pathInfo || !stage) {
        co_return;
    }
    // Counted once for the stage, so cells that become usable or unusable later do not change the
    // number of walkers aimed at.
    const int wanted = WantedTileMoveObjectCount();
    const int cellSize = stage->GetBoardCellSize();
    // The pool only grows. Walkers of earlier stages are kept and count towards the wanted number,
    // so clones are made just for the difference, and they wait hidden until they are spawned.
    while (static_cast<int>(m_TileMoveObjectList.size()) < wanted && m_MoveTileParent) {
        QXUITileMoveObject* walker = QXUITileMoveObject::Create();
        if (!walker) {
            break;
        }
        walker->SetParent(TransformOf(m_MoveTileParent));
        walker->SetActive(false);
        m_TileMoveObjectList.emplace_back(walker);
    }

    // The first walkers come one by one at shrinking gaps when the factor is below 1: starting at
    // 1 second with a factor of 0.8, the waits are 1, 0.8 and 0.64 seconds.
    double interval = QXGamePropertyData::GetOrDefault().m_MakeMoveObjectInitTimeSec;
    for (std::size_t k = 0; k < m_TileMoveObjectList.size(); ++k) {
        SpawnTileMoveObject(*pathInfo, cellSize);
        co_await eng::Seconds(interval);
        co_await eng::EndOfFrame();
        if (!showsStage()) {
            co_return;
        }
        interval *= QXGamePropertyData::GetOrDefault().m_MakeMoveObjectMinusTimeFactor;
    }
    // From here on the number is kept up: a walker that has gone inactive is replaced, one per
    // frame at most, so three missing walkers need at least three frames. The wait at the end of
    // each turn is what gives control back to the game.
    while (showsStage()) {
        if (CountActiveTileMoveObjects() < wanted) {
            SpawnTileMoveObject(*pathInfo, cellSize);
        }
        co_await eng::EndOfFrame();
    }
}
