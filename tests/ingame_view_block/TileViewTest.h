#pragma once

#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/util/Random.h"
#include "ingame_view/block/QXUIBlock.h"
#include "ingame_view/block/QXUIBlockCache.h"
#include "ingame_view/block/QXUIBlockDragDropItem.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/match/QXInGameUtil.h"
#include "tests/ingame_view_block/TileRecorders.h"
#include "tests/toolkit/UITest.h"
#include "toolkit/tween/TweenRotation.h"
#include "toolkit/tween/TweenScale.h"

#include <memory>
#include <string>
#include <vector>

// The game's tile templates on a 720 x 1280 screen with the toolkit's touch
// routing, a 3 x 3 board of 135-unit cells in a 49 x 85 scatter grid of 15-unit
// cells (a scatter tile covers 7 x 7 of them), a drop surface behind the tiles
// and recorders in place of the puzzle engine. Screen and board share the frame:
// board-local (x, y) is world (x, y).
class TileViewTest : public UITest {
protected:
    static constexpr int CellSize = 135;

    void SetUp() override;
    void TearDown() override;

    // A view from the template for the model's tile, placed as the render tile places it.
    QXUIBlock* PlaceOnBoard(int id, int x, int y, bool pinned = false);
    QXUIBlock* PlaceInSpace(int id, int x, int y);
    QXUIBlock* MakeView(int id, QXCellRegionType region, int x, int y, bool pinned, glm::vec2 at);

    // The drag of a finger from one board-local point to another in even steps,
    // then its release (or its cancel).
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6);
    void DragAndCancel(glm::vec2 from, glm::vec2 to);
    void Tap(glm::vec2 at);

    glm::vec2 BoardCell(int x, int y) const { return m_Calculator.BoardCellToLocal(x, y); }
    glm::vec2 SpaceCell(int x, int y) const { return m_Calculator.SpaceCellToLocal(x, y, true); }
    static QXUIBlockDragDropItem* Item(const QXUIBlock* view);
    static float ZAngle(const QXUIBlock* view);
    static float Scale(const QXUIBlock* view);
    bool ColliderOn(const QXUIBlock* view) const;

    QXGamePropertyData* m_Properties = nullptr;
    QX3MBoard m_Board;
    QXCellPosCalculator m_Calculator;
    eng::Object* m_Tiles = nullptr;
    eng::Object* m_Surface = nullptr;
    RecordingController m_Controller;
    RecordingRenderProcess m_Process;
    RecordingBoardColors m_BoardColors;
    RecordingSounds* m_Sounds = nullptr;
    IBlockInputLocker* m_Locker = nullptr;
    std::vector<std::unique_ptr<QXUIBlock>> m_Views;
    std::vector<std::string> m_Log;

private:
    eng::Log::Sink m_OldSink;
    std::filesystem::path m_OldAssets;
    std::filesystem::path m_OldGenerated;
};
