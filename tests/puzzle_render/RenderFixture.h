#pragma once

#include "app/single/SGT.h"
#include "ingame_view/block/QXUIBlockCache.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/path/QXTilePathPropInfo.h"
#include "puzzle/render/block/QXRenderBlockManager.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "tests/app_support/AppTest.h"
#include "tests/puzzle_render/RecordingViews.h"

#include <array>

// A 3 x 3 board of usable cells (135 units each, 9 space cells to a board cell on
// a 49 x 85 space grid of 15 units) wired to a render process, its render tiles
// and recording views, as the in-game system wires them. Every tile starts as an
// unusable kind off the grids; tests give the tiles they need a kind and a place.
class RenderFixture : public AppTest {
protected:
    // Frames of an eighth of a second keep every clock value exact in binary.
    static constexpr double FrameSeconds = 0.125;
    static constexpr int CellSize = 135;

    void SetUp() override;
    void TearDown() override;

    // Stored edges in the order Left, Bottom, Right, Top.
    void SetTile(int id, QXBlockKindType kind, std::array<QXBlockTileType, 4> edges,
                 QXBlockRotateType rotation = QXBlockRotateType::CW_0);
    void PlaceOnBoard(int id, int x, int y);
    void PlaceInSpace(int id, int x, int y);
    void Lift(int id);

    // One frame of the engine, then the render process's per-frame update.
    void Frame();
    // Frames until the render process is no longer busy; -1 when it stays busy.
    int FramesUntilIdle(int limit = 200);

    RecordingTileView* View(int id) const;
    RecordingLook* Look(int id) const;

    QXGamePropertyData* m_Properties = nullptr;
    RecordingSounds* m_Sounds = nullptr;
    QX3MBoard m_Board;
    QXCellPosCalculator m_Calculator;
    QXIngameInfoData m_Info;
    QXTilePathPropInfo m_PathInfo;
    RecordingBoardView m_BoardView;
    RecordingHud m_Hud;
    RecordingEffects m_Effects;
    QXRenderBlockManager m_RenderTiles;
    QXIngameRenderProcess m_Process;
};
