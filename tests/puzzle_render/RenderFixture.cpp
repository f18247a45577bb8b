/*
 * Builds a small puzzle for the render tests and drives it by hand. The tiles move through
 * QXInGameUtil, time advances through Frame, and the result is read back from the recording views
 * by tile id. The cache, calculator, render tiles and process share the fixture's members by
 * pointer, so SetUp fills the board before it connects them and TearDown releases the users first.
 */
#include "tests/puzzle_render/RenderFixture.h"

#include "engine/core/Object.h"
#include "puzzle/match/QXInGameUtil.h"

void RenderFixture::SetUp() {
    AppTest::SetUp();
    m_Properties = Module::SGT<QXGamePropertyData>::Create("GamePropertyData", false);
    m_Sounds = eng::Object::Create("IngameSoundSystem")->AddComponent<RecordingSounds>();
    // Release comes first so that a cache left by earlier code cannot serve its old views here.
    QXUIBlockCache::Release();
    QXUIBlockCache::Initialize(nullptr);
    // The factory has to be in place before tiles get their views, because View casts them to
    // RecordingTileView.
    QXUIBlockCache::SetFactory([] { return std::make_unique<RecordingTileView>(); });

    m_Board.Initialize();
    m_Board.SetupBoard(3, 3, 7, 9);
    m_Board.SetupSpace(49, 85, 15);
    for (int i = 0; i < m_Board.BoardCellCount(); ++i) {
        m_Board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
    }
    m_Calculator.Initialize(nullptr, &m_Board, nullptr);
    m_Calculator.Refresh();
    m_PathInfo.Initialize(&m_Board);
    m_BoardView.Resize(3, 3);
    m_Hud.m_UIBoard = &m_BoardView;

    m_RenderTiles.Initialize(nullptr, nullptr, nullptr, &m_Calculator, &m_BoardView, &m_Process, nullptr,
                             m_Sounds, &m_Effects, &m_Info);
    m_Process.Initialize(&m_Board, &m_RenderTiles, &m_Hud, nullptr, nullptr, &m_Calculator, &m_Info,
                         &m_PathInfo, m_Sounds, &m_Effects, false);
}

void RenderFixture::TearDown() {
    // The process holds pointers to the render tiles and the tiles use the block cache, so release
    // runs from user to used.
    m_Process.Release();
    m_RenderTiles.Release();
    QXUIBlockCache::Release();
    QXUIBlockCache::SetFactory(nullptr);
    AppTest::TearDown();
}

void RenderFixture::SetTile(int id, QXBlockKindType kind, std::array<QXBlockTileType, 4> edges,
                            QXBlockRotateType rotation) {
    QX3MBlock* tile = m_Board.GetBlockById(id);
    tile->m_Kind = kind;
    tile->m_Edges = edges;
    tile->m_Rotation = rotation;
}

void RenderFixture::PlaceOnBoard(int id, int x, int y) {
    // A tile that already sits in a cell must leave it first, or the old cell would still count
    // it.
    Lift(id);
    QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(x, y), m_Board.GetBlockById(id), m_Board);
}

void RenderFixture::PlaceInSpace(int id, int x, int y) {
    Lift(id);
    QXInGameUtil::PutTileInCell(m_Board.GetSpaceCell(x, y), m_Board.GetBlockById(id), m_Board);
}

void RenderFixture::Lift(int id) {
    QX3MBlock* tile = m_Board.GetBlockById(id);
    // Region None marks a tile that is on neither grid, so there is no cell to empty.
    if (tile->m_Region != QXCellRegionType::None) {
        QXInGameUtil::RemoveTileFromCell(m_Board.GetCell(tile->m_Region, tile->m_Cell.x, tile->m_Cell.y),
                                         tile, m_Board);
    }
}

void RenderFixture::Frame() {
    Step(FrameSeconds);
    m_Process.Update();
}

int RenderFixture::FramesUntilIdle(int limit) {
    // Counting starts at 1 because a frame runs before the busy check. A process that is idle
    // already still costs one frame and returns 1.
    for (int frames = 1; frames <= limit; ++frames) {
        Frame();
        if (!m_Process.IsBusy()) {
            return frames;
        }
    }
    return -1;
}

RecordingTileView* RenderFixture::View(int id) const {
    const QXRenderBlock* renderTile = m_RenderTiles.GetById(id);
    return renderTile != nullptr ? dynamic_cast<RecordingTileView*>(renderTile->GetView()) : nullptr;
}

RecordingLook* RenderFixture::Look(int id) const {
    RecordingTileView* view = View(id);
    // A view showing None counts as having no look, so callers get null both for a missing view
    // and for an empty one.
    return view != nullptr && view->m_Shown != QXUIBlockObjectType::None ? &view->m_Look : nullptr;
}
