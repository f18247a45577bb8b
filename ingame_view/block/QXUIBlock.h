#pragma once

#include "ingame_view/block/QXUIBlockObjectType.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/stage/QXUIBLockAnimationState.h"

#include <glm/vec2.hpp>

#include <memory>

class IBlockInputLocker;
class IQXIngameRenderProcess;
class QXCellPosCalculator;
class QXIngameSoundSystem;
class QXPlayerInputController;
class QXUIBlockObject_T_Base;
class QXUIBoardInterface;

namespace eng {
class Transform;
}

// One draggable tile view, owned by a render tile while in use and by the view
// pool otherwise. The drawn part does not exist yet: the view keeps what it is
// told (active, visible, place, cell) and holds no looks, so every question about
// a look answers none. Tests derive recording views from it.
class QXUIBlock {
public:
    virtual ~QXUIBlock() = default;

    // A pooled view, or a new one when the pool is empty.
    static std::unique_ptr<QXUIBlock> CreateAndActive();
    // Back into the view pool, under the pool's parent.
    static void EnqueueCache(std::unique_ptr<QXUIBlock> view);

    virtual bool SetInfo(int tileId, QXPlayerInputController* inputController,
                         QXCellPosCalculator* calculator, QXIngameSoundSystem* soundSystem,
                         QXUIBoardInterface* boardInterface, IQXIngameRenderProcess* renderProcess,
                         IBlockInputLocker* inputLocker);
    virtual void Clear();
    virtual void ResetInfo();

    virtual void ActiveGrayMode() {}
    virtual void DeactiveGrayMode() {}
    virtual void ResetSpriteDepth() {}
    virtual void PlayRotationModeSpriteDepth(float /*duration*/) {}

    virtual void ClearBlockObjectExcludeTypeInRange(QXUIBlockObjectType /*keep*/,
                                                    QXUIBlockObjectType /*from*/,
                                                    QXUIBlockObjectType /*to*/) {}
    virtual void DestroyBlockObjectAll() {}
    virtual QXUIBlockObject_T_Base* GetBlockObject(QXUIBlockObjectType /*type*/) { return nullptr; }
    virtual void ShowBlockObjectType(QXUIBlockObjectType /*type*/) {}

    virtual void MoveToDragStartTransform() {}

    virtual void SetActive(bool active) { m_IsActive = active; }
    virtual bool IsActive() const { return m_IsActive; }
    virtual void SetActiveRootObject(bool /*on*/) {}
    virtual void SetActiveBlockObjectRootObject(bool /*on*/) {}
    virtual void SetCellInfo(QXCellRegionType region, int x, int y, bool pinned);
    virtual void SetLocalPosition(float x, float y) { m_LocalPosition = {x, y}; }
    virtual glm::vec2 GetLocalPosition() const { return m_LocalPosition; }
    virtual glm::vec2 GetWorldPosition() const { return m_LocalPosition; }
    virtual void SetParent(eng::Transform* parent) { m_Parent = parent; }
    // Kept empty on purpose: tile views never fade their sprites.
    virtual void SetSpriteAlpha(float /*alpha*/) {}
    virtual void SetVisible(bool visible) { m_IsVisible = visible; }
    virtual bool IsVisible() const { return m_IsVisible; }
    virtual void SetWidgetSize(int /*size*/) {}

    virtual void StopAnimation() {}
    virtual void ResetBlockObjectAnimInfo() {}
    virtual void PlayBlockObjectAnimationAll(QXUIBLockAnimationState /*state*/, float /*time*/,
                                             bool /*flag*/) {}

    virtual void UpdateRotate() {}
    virtual void UpdateScale() {}

    int GetTileId() const { return m_TileId; }
    QXCellRegionType GetRegion() const { return m_Region; }

protected:
    int m_TileId = -1;
    QXPlayerInputController* m_InputController = nullptr;
    QXCellPosCalculator* m_CellPosCalculator = nullptr;
    QXIngameSoundSystem* m_SoundSystem = nullptr;
    QXUIBoardInterface* m_BoardInterface = nullptr;
    IQXIngameRenderProcess* m_RenderProcess = nullptr;
    IBlockInputLocker* m_InputLocker = nullptr;

private:
    eng::Transform* m_Parent = nullptr;
    glm::vec2 m_LocalPosition{0.0f, 0.0f};
    QXCellRegionType m_Region = QXCellRegionType::None;
    int m_CellX = -1;
    int m_CellY = -1;
    bool m_IsPinned = false;
    bool m_IsActive = true;
    bool m_IsVisible = false;
};
