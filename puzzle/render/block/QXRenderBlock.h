/*
 * Declares a tile that is built once and used many times. InitializeStates and Release enclose the
 * life of the object, while Create and Clear enclose each use of it. During a use, SetInfo fills
 * the fields that the getters read, and Update is the per-frame call that drives the idle wait and
 * the current state. The view and the state manager are owned, while the state, the parent and the
 * calculator are borrowed pointers.
 */
#pragma once

#include "ingame_view/block/QXUIBlockObjectType.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"
#include "puzzle/render/block/state/QXRenderBlockStateManager.h"
#include "puzzle/stage/QXUIBLockAnimationState.h"

#include <glm/vec2.hpp>

#include <memory>

class IBlockInputLocker;
class IQXIngameRenderProcess;
class QXIngameSoundSystem;
class QXPlayerInputController;
class QXUIBlock;
class QXUIBlockObject_T_Base;
class QXUIBoardInterface;
class QXUIEffectFactory;

namespace eng {
class Transform;
}

// The engine-side stand-in of one tile: owns one tile view while in use, keeps a
// copy of what the tile shows and turns the render pipeline's requests into view
// calls. Every view call is skipped while the render tile has no view.
class QXRenderBlock {
public:
    QXRenderBlock();
    // Defined in the source file, because deleting m_View needs the full QXUIBlock type and this
    // header only declares its name.
    ~QXRenderBlock();

    bool InitializeStates();
    bool Create(int id, eng::Transform* parent, QXCellPosCalculator* calculator,
                QXPlayerInputController* inputController, QXUIBoardInterface* boardInterface,
                IQXIngameRenderProcess* renderProcess, IBlockInputLocker* inputLocker,
                QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory);
    void Reset();
    void Clear();
    void Release();

    void SetInfo(QXBlockKindType kind, QXBlockTileType left, QXBlockTileType right, QXBlockTileType top,
                 QXBlockTileType bottom, QXBlockRotateType rotation, QXCellRegionType region, int x, int y,
                 bool isStatic, bool isNew);
    // Needs m_Kind and the other fields to be set first; it reads them and changes none.
    void RefreshBlockObject();
    void PlayRotate(QXBlockRotateType rotation);

    void SetVisible(bool visible);
    void SetActive(bool active);
    void SetRootObjectActive(bool active);
    void SetLocalPosition(float x, float y);
    void SetParent(eng::Transform* parent);
    void RestoreParent();
    void MoveToDragStart();
    void SetCornerWidget(int corner, bool on);
    void SetWarningWidget(int side, bool on);
    // Pinned tiles never show the centre warning.
    void SetCenterWarning(bool on);
    void PlayStageClear();
    void StopAnimation();
    void ResetAnimInfo();
    void PlayAnimationAll(QXUIBLockAnimationState state, float time, bool flag);
    void SetGrayMode(bool on);
    void SetSpriteAlpha(float alpha);
    void ResetSpriteAlpha();
    void ResetSpriteDepth();

    bool IsViewActive() const;
    glm::vec2 GetLocalPosition() const;
    glm::vec2 GetWorldPosition() const;
    QXUIBlockObject_T_Base* GetBlockObject(QXUIBlockObjectType type) const;

    QXRenderBlockStateArgs* GetStateArgs(QXRenderBlockStateType type) const;
    void ChangeState(QXRenderBlockStateType type, QXRenderBlockStateArgs* args, bool force);
    void EnterIdle(bool flag, float time);
    void Update();
    void UpdateIdleTimer();
    void UpdateState();
    bool IsBusy() const;
    // Restarts only the wait. A tile that is already in a state stays in it.
    void ResetIdleTimer() { m_IdleTimer = 0.0f; }

    // Gives 0 after Clear, which is also a valid id, so this cannot tell a cleared tile from tile
    // 0.
    int GetId() const { return m_Id; }
    QXBlockKindType GetKind() const { return m_Kind; }
    QXBlockTileType GetEdgeLeft() const { return m_EdgeLeft; }
    QXBlockTileType GetEdgeRight() const { return m_EdgeRight; }
    QXBlockTileType GetEdgeTop() const { return m_EdgeTop; }
    QXBlockTileType GetEdgeBottom() const { return m_EdgeBottom; }
    QXBlockRotateType GetRotation() const { return m_Rotation; }
    QXCellRegionType GetRegion() const { return m_Region; }
    QXCoordinate GetCell() const { return m_Cell; }
    bool IsStatic() const { return m_IsStatic; }
    bool IsNew() const { return m_IsNew; }
    bool IsVisible() const { return m_IsVisible; }
    QXRenderBlockState* GetCurrentState() const { return m_CurrentState; }
    // The tile keeps ownership; the pointer must not be held past Clear, which gives the view
    // away.
    QXUIBlock* GetView() const { return m_View.get(); }

private:
    // The look of the tile's own kind, none without a view or a look.
    QXUIBlockObject_T_Base* CurrentBlockObject() const;

    int m_Id = 0;
    QXBlockKindType m_Kind = QXBlockKindType::None;
    // Kept for those who read them through the getters; the tile's own drawing calls do not use
    // them.
    QXBlockTileType m_EdgeLeft = QXBlockTileType::None;
    QXBlockTileType m_EdgeRight = QXBlockTileType::None;
    QXBlockTileType m_EdgeTop = QXBlockTileType::None;
    QXBlockTileType m_EdgeBottom = QXBlockTileType::None;
    QXBlockRotateType m_Rotation = QXBlockRotateType::CW_0;
    QXCellRegionType m_Region = QXCellRegionType::None;
    // Holds (-1, -1) until the first SetInfo.
    QXCoordinate m_Cell{-1, -1};
    bool m_IsStatic = false;
    bool m_IsNew = false;
    bool m_IsVisible = false;
    // Seconds spent without a state. It stands still while a state is current.
    float m_IdleTimer = 0.0f;
    std::unique_ptr<QXUIBlock> m_View;
    // Points into m_StateManager and is null while the tile has no state. It must not outlive the
    // manager's states, which Release deletes.
    QXRenderBlockState* m_CurrentState = nullptr;
    std::unique_ptr<QXRenderBlockStateManager> m_StateManager;
    // The parent given to Create, kept for RestoreParent and not changed by SetParent.
    eng::Transform* m_Parent = nullptr;
    // Null before Create and after Clear.
    QXCellPosCalculator* m_CellPosCalculator = nullptr;
};
