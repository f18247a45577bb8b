#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/block/QXUIBlockObjectManager.h"
#include "ingame_view/block/QXUIBlockObjectType.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"
#include "puzzle/stage/QXUIBLockAnimationState.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

class IBlockInputLocker;
class IQXIngameRenderProcess;
class QXCellPosCalculator;
class QXIngameSoundSystem;
class QXPlayerInputController;
class QXUIBlockDragDropItem;
class QXUIBlockObject_T_Base;
class QXUIBoardInterface;

namespace eng {
class Object;
class Transform;
} // namespace eng

// One draggable tile view, owned by a render tile while in use and by the view
// pool otherwise. It owns its clone of the view template, whose root item hands
// it the drag and the tap; a drop becomes a swipe and a tap a turn for the input
// controller, and the puzzle engine moves the view in answer. A view without a
// clone (a missing template, a test's double) keeps what it is told and shows
// nothing.
class QXUIBlock {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/Block/UIBlockObject";
    // Where an invisible view waits.
    static constexpr glm::vec3 ms_HiddenPosition{3000.0f, 3000.0f, 0.0f};

    QXUIBlock();
    virtual ~QXUIBlock();
    QXUIBlock(const QXUIBlock&) = delete;
    QXUIBlock& operator=(const QXUIBlock&) = delete;

    // A pooled view, or a new one when the pool is empty; active either way.
    static std::unique_ptr<QXUIBlock> CreateAndActive();
    // A new view from the template (or the test's stand-in); a view without a
    // clone, and one log line for the run, when the template is missing.
    static std::unique_ptr<QXUIBlock> CreateInstance();
    // Back into the view pool, under the pool's parent.
    static void EnqueueCache(std::unique_ptr<QXUIBlock> view);

    virtual bool SetInfo(int tileId, QXPlayerInputController* inputController,
                         QXCellPosCalculator* calculator, QXIngameSoundSystem* soundSystem,
                         QXUIBoardInterface* boardInterface, IQXIngameRenderProcess* renderProcess,
                         IBlockInputLocker* inputLocker);
    virtual void Clear();
    virtual void ResetInfo();

    virtual void ActiveGrayMode();
    virtual void DeactiveGrayMode();
    virtual void ModSpriteDepth(int delta);
    virtual void ResetSpriteDepth();
    // Above its neighbours until the turn is over, then the widgets are redrawn.
    virtual void PlayRotationModeSpriteDepth(float duration);

    virtual void ClearBlockObjectExcludeTypeInRange(QXUIBlockObjectType keep, QXUIBlockObjectType from,
                                                    QXUIBlockObjectType to);
    virtual void DestroyBlockObjectAll();
    virtual QXUIBlockObject_T_Base* GetBlockObject(QXUIBlockObjectType type);
    // The other dressing may be taken unless the stage started as a tutorial.
    virtual void ShowBlockObjectType(QXUIBlockObjectType type);
    virtual void HideBlockObjectType(QXUIBlockObjectType type);

    // Back to the place, tilt and size the view had when its drag began.
    virtual void MoveToDragStartTransform();

    virtual void SetActive(bool active);
    virtual bool IsActive() const;
    virtual void SetActiveRootObject(bool on);
    virtual bool GetActiveRootObject() const;
    virtual void SetActiveBlockObjectRootObject(bool on);
    // Static tiles can be neither dragged nor tapped.
    virtual void SetCellInfo(QXCellRegionType region, int x, int y, bool pinned);
    virtual void SetLocalPosition(float x, float y);
    virtual glm::vec2 GetLocalPosition() const;
    glm::vec2 GetLocalRootObjectPosition() const { return GetLocalPosition(); }
    virtual glm::vec2 GetWorldPosition() const;
    // Keeps the view's place in the world.
    virtual void SetParent(eng::Transform* parent);
    void SetName(const std::string& name);
    void SetColliderEnable(bool enable);
    // Kept empty on purpose: tile views never fade their sprites.
    virtual void SetSpriteAlpha(float /*alpha*/) {}
    virtual void ReSetSpriteAlpha() {}
    virtual void SetVisible(bool visible);
    virtual bool IsVisible() const { return m_IsVisible; }
    virtual void SetWidgetSize(int size);

    virtual void StopAnimation();
    virtual void ResetBlockObjectAnimInfo();
    virtual void PlayBlockObjectAnimationAll(QXUIBLockAnimationState state, float time, bool flag);

    // A random tilt in the scatter area, upright on the board.
    virtual void UpdateRotate();
    // Scatter tiles are drawn at the scatter area's scale.
    virtual void UpdateScale();
    void SetScale(float scale);
    float GetScale() const;
    // Not restarted while it already heads for the scale.
    void PlayScaleTween(float duration, float scale);
    // Not restarted while the view already stands at the angle.
    void PlayRotateTween(float duration, float angle);

    // What the root item hands over.
    void OnDragDropStart();
    void OnDragDropMove(const glm::vec2& delta);
    void OnDragDropRelease(eng::Object* surface);
    void OnClickEnter();
    // Sends the swipe for a drop where the view stands now; false when no cell takes it.
    bool TryDropOnCell();

    int GetTileId() const { return m_TileId; }
    QXCellRegionType GetRegion() const { return m_Region; }
    QXCoordinate GetCell() const { return m_Cell; }
    // The view's own object; none without a clone.
    eng::Object* GetViewObject() const;
    // Its clone was destroyed under it (a scene that went with its parent).
    bool IsLost() const { return m_HadClone && !m_Root; }

protected:
    explicit QXUIBlock(QXUIBlockDragDropItem& root);

    int m_TileId = -1;
    QXPlayerInputController* m_InputController = nullptr;
    QXCellPosCalculator* m_CellPosCalculator = nullptr;
    QXIngameSoundSystem* m_SoundSystem = nullptr;
    QXUIBoardInterface* m_BoardInterface = nullptr;
    IQXIngameRenderProcess* m_RenderProcess = nullptr;
    IBlockInputLocker* m_InputLocker = nullptr;

private:
    // Every view with a clone, for the collider switch of a drag.
    static void SetDragCollidersOfMovableViews(bool enable);

    eng::Ref<QXUIBlockDragDropItem> m_Root;
    bool m_HadClone = false;
    QXUIBlockObjectManager m_BlockObjectManager;
    eng::Transform* m_Parent = nullptr;
    glm::vec2 m_LocalPosition{0.0f, 0.0f};
    QXCellRegionType m_Region = QXCellRegionType::None;
    QXCoordinate m_Cell{-1, -1};
    bool m_IsStatic = false;
    bool m_IsActive = true;
    bool m_IsVisible = false;
    glm::vec3 m_DragStartPosition{0.0f};
    float m_DragStartAngle = 0.0f;
    float m_DragStartScale = 1.0f;

    static inline std::vector<QXUIBlock*> ms_LiveViews;
    static inline bool ms_IsMissingTemplateReported = false;
};
