/*
 * Replaces the neighbours a tile view talks to with subclasses that write calls into public
 * vectors and counters, so a test can drive the view and then read what it sent. The locker and
 * the render process also work the other way round: a test sets their public flags and the view
 * reads them through the const overrides. Records pile up until the object goes, except the board
 * colours, which empty on a reset to the default.
 */
#pragma once

#include "ingame_view/block/IBlockInputLocker.h"
#include "ingame_view/board/QXUIBoardInterface.h"
#include "puzzle/command/QXPlayerInputController.h"
#include "puzzle/render/process/IQXIngameRenderProcess.h"
#include "puzzle/sound/QXIngameSoundSystem.h"

#include <glm/glm.hpp>

#include <vector>

// What a tile view sends to the puzzle engine and its neighbours, kept for tests.

struct RecordedSwipe {
    int m_TileId = -1;
    QXCellRegionType m_FromRegion = QXCellRegionType::None;
    int m_FromX = -1;
    int m_FromY = -1;
    QXCellRegionType m_ToRegion = QXCellRegionType::None;
    int m_ToX = -1;
    int m_ToY = -1;
};

class RecordingController : public QXPlayerInputController {
public:
    void SwipeBlock(int blockId, QXCellRegionType fromRegion, int fromX, int fromY, QXCellRegionType toRegion,
                    int toX, int toY) override {
        // The braces fill RecordedSwipe in the order its fields are declared. The coordinates are
        // plain ints, so reordering them in one place would still compile and record a wrong
        // swipe.
        m_Swipes.push_back({blockId, fromRegion, fromX, fromY, toRegion, toX, toY});
    }
    void RotateBlock(int blockId) override { m_Rotations.push_back(blockId); }

    std::vector<RecordedSwipe> m_Swipes;
    std::vector<int> m_Rotations;
};

class RecordingRenderProcess : public IQXIngameRenderProcess {
public:
    std::unique_ptr<QXIngameRenderProcessorData> GetRenderData(QXIngameRenderProcessorType) override {
        return nullptr;
    }
    // The data is refused, and since the parameter owns it, it is destroyed when the call ends.
    bool PushRenderData(std::unique_ptr<QXIngameRenderProcessorData>) override { return false; }
    void Update() override {}
    void RefreshTileView(const QX3MBlockExtInfo*) override {}
    void RefreshTileWidgets(int draggedTileId) override { m_Refreshes.push_back(draggedTileId); }
    bool IsNotTutorialStart() const override { return m_IsNotTutorialStart; }

    std::vector<int> m_Refreshes;
    bool m_IsNotTutorialStart = true;

protected:
    void PushBackUnused(std::unique_ptr<QXIngameRenderProcessorData>) override {}
};

struct ColoredCell {
    int m_X = 0;
    int m_Y = 0;
    glm::vec4 m_Color{1.0f};
};

// The cells coloured now, as the board would show them; a cell coloured twice counts once.
class RecordingBoardColors : public QXUIBoardInterface {
public:
    // Up to 16 different cells fit without a reallocation, and clear() keeps that room.
    RecordingBoardColors() { m_Colored.reserve(16); }
    void SetDefaultCellColorAll() override { m_Colored.clear(); }
    void SetCellColor(int x, int y, const glm::vec4& color) override {
        // The old entry goes before the new one is added, so a recoloured cell moves to the end:
        // (1,1), (2,1), (1,1) leaves (2,1), (1,1).
        std::erase_if(m_Colored, [&](const ColoredCell& c) { return c.m_X == x && c.m_Y == y; });
        m_Colored.push_back({x, y, color});
    }

    std::vector<ColoredCell> m_Colored;
};

class TestLocker : public IBlockInputLocker {
public:
    bool IsCantDrag() const override { return m_CantDrag; }
    bool IsCantRotate() const override { return m_CantRotate; }
    bool IsLocking() const override { return m_Locking; }
    QXCoordinate GetFocusCell() const override { return m_Focus; }
    void HidePrefabList() override { ++m_Hides; }
    void ShowPrefabList() override { ++m_Shows; }

    bool m_CantDrag = false;
    bool m_CantRotate = false;
    bool m_Locking = false;
    QXCoordinate m_Focus{-1, -1};
    int m_Hides = 0;
    int m_Shows = 0;
};

class RecordingSounds : public QXIngameSoundSystem {
public:
    using QXIngameSoundSystem::PlaySound;
    // Reports success without calling the base. The using declaration keeps the base's other
    // overloads visible, which this override would otherwise hide.
    bool PlaySound(QXIngameSoundType type) override {
        m_Played.push_back(type);
        return true;
    }

    std::vector<QXIngameSoundType> m_Played;
};
