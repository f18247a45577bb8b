#pragma once

#include "engine/task/Task.h"
#include "ingame_view/board/QXUIBoardInterface.h"

class QX3MBoard;
class QXCellPosCalculator;
class QXIngameInfoData;
class QXTilePathPropInfo;
class QXUICellObject_Board;

namespace eng {
class Transform;
}

// The board view: cell views, corner decorations and tile walkers. Drawing does
// not exist yet, so the view holds no cells and answers neutrally; tests
// override the operations to hand out recording cell views.
class QXUIBoard : public QXUIBoardInterface {
public:
    void SetDefaultCellColorAll() override {}
    void SetCellColor(int /*x*/, int /*y*/, const glm::vec4& /*color*/) override {}
    // None outside the board and while no cell views exist.
    virtual QXUICellObject_Board* GetBoardCellObject(int /*x*/, int /*y*/) { return nullptr; }
    virtual void SetActiveTutorialFocusBlock(bool active) { m_IsTutorialFocusBlockActive = active; }
    virtual bool GetActiveTutorialFocusBlock() const { return m_IsTutorialFocusBlockActive; }
    virtual void SetDecoParentAll(eng::Transform* /*parent*/) {}
    virtual void ReturnCellAndDecoParentAll() {}
    virtual void InitBoardCellAll(const QX3MBoard* /*board*/) {}
    virtual void SetBoardInfo(const QXIngameInfoData* /*stageInfo*/, const QX3MBoard* /*board*/) {}
    virtual void Clear() {}

    // What the HUD hands on; without views there is nothing to set.
    bool Initialize(QXCellPosCalculator* /*calculator*/, const QX3MBoard* /*board*/,
                    const QXIngameInfoData* /*stageInfo*/) {
        return true;
    }
    void SetBlockPenelDepth(int /*depth*/) {}
    void SetSortingOrder(int /*order*/) {}
    void SetAddHighBlockPanelDepth(int /*depth*/) {}
    void PlayTutorialPanelAlpha(bool /*show*/, float /*duration*/) {}
    eng::Task StartTileMoveObjectDirect(QXTilePathPropInfo* /*pathInfo*/) { co_return; }
    eng::Transform* BlockParent() const { return nullptr; }

    eng::Transform* m_FocusBlockParent = nullptr;
    eng::Transform* m_BlockPanel = nullptr;

private:
    bool m_IsTutorialFocusBlockActive = false;
};
