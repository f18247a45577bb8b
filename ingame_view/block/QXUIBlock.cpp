#include "ingame_view/block/QXUIBlock.h"

#include "ingame_view/block/QXUIBlockCache.h"

std::unique_ptr<QXUIBlock> QXUIBlock::CreateAndActive() {
    std::unique_ptr<QXUIBlock> view = QXUIBlockCache::Dequeue();
    view->SetActive(true);
    return view;
}

void QXUIBlock::EnqueueCache(std::unique_ptr<QXUIBlock> view) {
    QXUIBlockCache::Enqueue(std::move(view));
}

bool QXUIBlock::SetInfo(int tileId, QXPlayerInputController* inputController, QXCellPosCalculator* calculator,
                        QXIngameSoundSystem* soundSystem, QXUIBoardInterface* boardInterface,
                        IQXIngameRenderProcess* renderProcess, IBlockInputLocker* inputLocker) {
    m_TileId = tileId;
    m_InputController = inputController;
    m_CellPosCalculator = calculator;
    m_SoundSystem = soundSystem;
    m_BoardInterface = boardInterface;
    m_RenderProcess = renderProcess;
    m_InputLocker = inputLocker;
    DestroyBlockObjectAll();
    ResetInfo();
    return true;
}

void QXUIBlock::Clear() {
    m_InputController = nullptr;
    m_CellPosCalculator = nullptr;
    m_SoundSystem = nullptr;
    m_BoardInterface = nullptr;
    m_RenderProcess = nullptr;
    m_InputLocker = nullptr;
    StopAnimation();
}

void QXUIBlock::ResetInfo() {
    SetActiveBlockObjectRootObject(true);
    SetActiveRootObject(true);
    DeactiveGrayMode();
    ClearBlockObjectExcludeTypeInRange(QXUIBlockObjectType::None, QXUIBlockObjectType::BlockStart,
                                       QXUIBlockObjectType::PropEnd);
}

void QXUIBlock::SetCellInfo(QXCellRegionType region, int x, int y, bool pinned) {
    m_Region = region;
    m_CellX = x;
    m_CellY = y;
    m_IsPinned = pinned;
}
