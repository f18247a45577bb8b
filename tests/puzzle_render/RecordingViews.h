/*
 * Stands in for the view classes that the render pipeline talks to, storing each call as plain
 * public fields a test can read. The board view owns its cell views and each tile view owns one
 * look, while the HUD, effects and sounds record on their own. Setters keep the last value they
 * were given, and counters and lists grow with each call. Nothing here clears the records between
 * calls, so a test that reuses a view compares with an earlier count or makes a new set.
 */
#pragma once

#include "ingame_view/block/QXUIBlock.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "ingame_view/board/QXUIBoard.h"
#include "ingame_view/board/QXUICellObject_Board.h"
#include "ingame_view/effect/QXUIEffectFactory.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "puzzle/sound/QXIngameSoundSystem.h"

#include <array>
#include <memory>
#include <vector>

// Views that remember what the render pipeline last told them, so tests read the
// state a player would see.

class RecordingLook : public QXUIBlockObject_T_Base {
public:
    void HidePinAndBorderAlphaDirect() override { ++m_PinHides; }
    void PlayRotateTween(float duration, float angle) override {
        ++m_RotateTweens;
        m_TweenDuration = duration;
        m_TweenAngle = angle;
    }
    void ResetBlockSpriteColor() override { ++m_ColorResets; }
    // The at() call throws on an index outside 0 to 3, so a wrong corner or side number fails the
    // test and does not write past the array.
    void SetActiveCornerWidget(int corner, bool on) override { m_Corners.at(corner) = on; }
    void SetActiveWarningWidget(int side, bool on) override { m_Warnings.at(side) = on; }
    void SetActiveCenterWarningWidget(bool on) override {
        m_CenterWarning = on;
        // Counted for false as well as true, so a test can tell a look that was switched off from
        // one that was not called at all.
        ++m_CenterWarningCalls;
    }
    // Stores the block data and leaves the corner and warning flags alone, so those change only
    // through their own setters.
    void SetBlockInfo(QXBlockKindType kind, QXBlockRotateType rotation, QXCellRegionType region, bool pinned,
                      bool newMarker) override {
        m_Kind = kind;
        m_Rotation = rotation;
        m_Region = region;
        m_Pinned = pinned;
        m_NewMarker = newMarker;
    }
    void SetSpriteSize(int size) override { m_SpriteSize = size; }

    std::array<bool, 4> m_Corners{};
    std::array<bool, 4> m_Warnings{};
    bool m_CenterWarning = false;
    int m_CenterWarningCalls = 0;
    int m_PinHides = 0;
    int m_ColorResets = 0;
    int m_RotateTweens = 0;
    float m_TweenDuration = 0.0f;
    float m_TweenAngle = 0.0f;
    QXBlockKindType m_Kind = QXBlockKindType::None;
    QXBlockRotateType m_Rotation = QXBlockRotateType::CW_0;
    QXCellRegionType m_Region = QXCellRegionType::None;
    bool m_Pinned = false;
    bool m_NewMarker = false;
    int m_SpriteSize = 0;
};

// Holds one look at a time, as a tile view shows only its kind's look.
class RecordingTileView : public QXUIBlock {
public:
    void ClearBlockObjectExcludeTypeInRange(QXUIBlockObjectType keep, QXUIBlockObjectType from,
                                            QXUIBlockObjectType to) override {
        // Both ends of the range are included. With T_005 shown, keeping T_001 over a range that
        // covers T_005 clears it, while keeping T_005 leaves it. A look outside the range stays as
        // well.
        if (m_Shown != keep && m_Shown >= from && m_Shown <= to) {
            m_Shown = QXUIBlockObjectType::None;
        }
    }
    QXUIBlockObject_T_Base* GetBlockObject(QXUIBlockObjectType type) override {
        // Gives null for None even when nothing is shown, since None would otherwise equal m_Shown
        // and pass for a real look. The pointer belongs to the view, and callers must not delete
        // it.
        return type != QXUIBlockObjectType::None && type == m_Shown ? &m_Look : nullptr;
    }
    void ShowBlockObjectType(QXUIBlockObjectType type) override { m_Shown = type; }
    void MoveToDragStartTransform() override { ++m_DragStartReturns; }
    void PlayRotationModeSpriteDepth(float duration) override { m_RaisedFor = duration; }
    void SetWidgetSize(int size) override { m_WidgetSize = size; }
    void UpdateRotate() override { ++m_TiltUpdates; }
    void UpdateScale() override { ++m_ScaleUpdates; }
    void StopAnimation() override { ++m_AnimationStops; }

    QXUIBlockObjectType m_Shown = QXUIBlockObjectType::None;
    // One object serves whichever kind is shown, so its counts and flags carry over when the kind
    // changes.
    RecordingLook m_Look;
    int m_DragStartReturns = 0;
    float m_RaisedFor = 0.0f;
    // Starts at -1, so that a size of 0 can be told from a size that was not set.
    int m_WidgetSize = -1;
    int m_TiltUpdates = 0;
    int m_ScaleUpdates = 0;
    int m_AnimationStops = 0;
};

class RecordingCellView : public QXUICellObject_Board {
public:
    void ShowHintObject(QXBlockKindType kind, QXUIBlockObjectType type, int size) override {
        m_HintShown = true;
        m_HintKind = kind;
        m_HintType = type;
        m_HintSize = size;
    }
    // Only the flag is cleared; the kind, type and size still describe the last hint, so check
    // m_HintShown before reading them.
    void HideHintObject() override { m_HintShown = false; }
    void SetEnableCellSprite(bool enable) override { m_CellSprite = enable; }

    bool m_HintShown = false;
    QXBlockKindType m_HintKind = QXBlockKindType::None;
    QXUIBlockObjectType m_HintType = QXUIBlockObjectType::None;
    int m_HintSize = 0;
    // Starts shown, so a test that reads false knows the pipeline turned it off.
    bool m_CellSprite = true;
};

class RecordingBoardView : public QXUIBoard {
public:
    // Replaces the cells with new ones, so pointers returned by Cell before this call are no
    // longer valid and what they recorded is gone.
    void Resize(int width, int height) {
        m_Width = width;
        m_Height = height;
        m_Cells = std::vector<RecordingCellView>(static_cast<std::size_t>(width * height));
    }
    QXUICellObject_Board* GetBoardCellObject(int x, int y) override { return Cell(x, y); }
    RecordingCellView* Cell(int x, int y) {
        // Coordinates outside the board give null, and before the first Resize both sizes are 0,
        // so that holds for any cell.
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) {
            return nullptr;
        }
        // Cells are stored row by row: on a board 3 wide, (2, 1) is at index 2 + 1 * 3 = 5.
        return &m_Cells[static_cast<std::size_t>(x + y * m_Width)];
    }

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<RecordingCellView> m_Cells;
};

class RecordingHud : public QXUIIngameMain {
public:
    float GetIngameShowAnimationDuration() const override { return m_ShowClipLength; }
    void PlayIngameShowAnimTransform() override { ++m_ShowClipPlays; }
    void PlayIngameHideAnimation() override { ++m_HideClipPlays; }
    void PlayTileMoveObjectDirect(QXTilePathPropInfo* pathInfo) override {
        ++m_WalkerStarts;
        // Kept as a plain pointer that the HUD does not own, so a test can check that it was
        // handed the same object.
        m_WalkerPaths = pathInfo;
    }
    void SetActiveMenuButton(bool active) override { m_MenuShown = active; }

    // A test may change this before the push to make the start clip longer or shorter.
    float m_ShowClipLength = 0.5f;
    int m_ShowClipPlays = 0;
    int m_HideClipPlays = 0;
    int m_WalkerStarts = 0;
    QXTilePathPropInfo* m_WalkerPaths = nullptr;
    bool m_MenuShown = true;
};

class RecordingEffects : public QXUIEffectFactory {
public:
    bool ShowFireworks(glm::vec2 worldPosition) override {
        // Positions are kept in the order of the calls, and true reports each one as shown.
        m_Fireworks.push_back(worldPosition);
        return true;
    }

    std::vector<glm::vec2> m_Fireworks;
};

class RecordingSounds : public QXIngameSoundSystem {
public:
    using QXIngameSoundSystem::PlaySound;
    // Overriding one overload would hide the others of that name in the base class; the using line
    // keeps them callable on this type. Recorded sounds keep their order.
    bool PlaySound(QXIngameSoundType type) override {
        m_Played.push_back(type);
        return true;
    }

    std::vector<QXIngameSoundType> m_Played;
};
