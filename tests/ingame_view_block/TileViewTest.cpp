/*
 * Sets up a tile view's surroundings for a test and feeds the view with touches. SetUp redirects
 * the global log, paths and caches and then builds the board, calculator and recorders. The
 * placing helpers put a tile into the model first and then make a view wired to those recorders,
 * while the touch helpers turn board-local points into presses, moves and releases. TearDown lets
 * the views go first and then puts the globals back, since they outlive the fixture.
 */
#include "tests/ingame_view_block/TileViewTest.h"

#include "engine/physics/BoxCollider.h"

#include "toolkit/tween/TweenRotation.h"
#include "toolkit/tween/TweenScale.h"
#include <iostream>

void TileViewTest::SetUp() {
    UITest::SetUp();
    // The sink captures this fixture, so TearDown must put the old one back before the fixture is
    // destroyed.
    m_OldSink = eng::Log::SetSink([this](eng::LogLevel, std::string_view text) { m_Log.emplace_back(text); });
    m_OldAssets = eng::Paths::AssetsDir();
    m_OldGenerated = eng::Paths::GeneratedResourcesDir();
    eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
    eng::Paths::SetGeneratedResourcesDir("");
    QXResources::Initialize();
    QXResourceCache::Initialize();
    // A fixed seed makes the random draws repeat from run to run.
    eng::Random::InitState(7);
    m_Properties = QXGamePropertyData::Create();
    Module::SGT<QXGamePropertyData>::Set(m_Properties);
    // The pool is static, so anything an earlier test left in it is dropped before it starts
    // afresh.
    QXUIBlockCache::Release();
    QXUIBlockCache::Initialize(nullptr);

    m_Board.Initialize();
    m_Board.SetupBoard(3, 3, 7, 9);
    m_Board.SetupSpace(49, 85, 15);
    for (int i = 0; i < m_Board.BoardCellCount(); ++i) {
        m_Board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
    }
    m_Tiles = eng::Object::Create("Tiles", m_RootObject);
    m_Calculator.Initialize(&m_Tiles->GetTransform(), &m_Board, nullptr);
    m_Calculator.Refresh();
    m_Surface = Box("DropSurface", m_RootObject, {0.0f, 0.0f}, 720, 1280, -10);
    m_Sounds = eng::Object::Create("Sounds")->AddComponent<RecordingSounds>();
    Frames();
}

void TileViewTest::TearDown() {
    // The collected log is printed for failed tests alone, while m_Log still exists.
    if (HasFailure()) {
        for (const std::string& line : m_Log) {
            std::cerr << "log: " << line << "\n";
        }
    }
    // The views go while the engine objects they refer to still exist; the base TearDown comes
    // last.
    m_Views.clear();
    QXUIBlockCache::Release();
    Module::SGT<QXGamePropertyData>::Clear();
    QXResourceCache::Clear();
    eng::Paths::SetAssetsDir(m_OldAssets);
    eng::Paths::SetGeneratedResourcesDir(m_OldGenerated);
    eng::Log::SetSink(m_OldSink);
    UITest::TearDown();
}

QXUIBlock* TileViewTest::MakeView(int id, QXCellRegionType region, int x, int y, bool pinned, glm::vec2 at) {
    std::unique_ptr<QXUIBlock> view = QXUIBlock::CreateAndActive();
    view->SetInfo(id, &m_Controller, &m_Calculator, m_Sounds, &m_BoardColors, &m_Process, m_Locker);
    view->SetLocalPosition(0.0f, 0.0f);
    view->SetParent(&m_Tiles->GetTransform());
    view->SetCellInfo(region, x, y, pinned);
    view->SetWidgetSize(m_Calculator.GetBoardCellSize());
    view->UpdateScale();
    // This replaces the zero position set before the view had its parent and size, so the view
    // ends up at the given point.
    view->SetLocalPosition(at.x, at.y);
    view->SetVisible(true);
    m_Views.push_back(std::move(view));
    Frames();
    // Read from the vector because view is null after the move. The pointer stays valid when
    // m_Views grows, since growth moves the owners and not the views.
    return m_Views.back().get();
}

QXUIBlock* TileViewTest::PlaceOnBoard(int id, int x, int y, bool pinned) {
    QX3MCell* cell = m_Board.GetBoardCell(x, y);
    // The model's cell and the view get the same pinned value, so the two agree.
    cell->m_IsStatic = pinned;
    QXInGameUtil::PutTileInCell(cell, m_Board.GetBlockById(id), m_Board);
    return MakeView(id, QXCellRegionType::Board, x, y, pinned, BoardCell(x, y));
}

QXUIBlock* TileViewTest::PlaceInSpace(int id, int x, int y) {
    QXInGameUtil::PutTileInCell(m_Board.GetSpaceCell(x, y), m_Board.GetBlockById(id), m_Board);
    return MakeView(id, QXCellRegionType::Space, x, y, false, SpaceCell(x, y));
}

void TileViewTest::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Press(from.x, from.y);
    // A drag back to where it began still leaves the spot first, or it would be a tap.
    const glm::vec2 via = glm::distance(from, to) < 1.0f ? from + glm::vec2(60.0f, 0.0f) : to;
    // From (0,0) to (120,0) in 6 steps the finger stops at x = 20, 40 and so on up to 120. A drag
    // back to its start goes 10, 20 up to 60, then returns in one move.
    for (int i = 1; i <= steps; ++i) {
        MoveTo(from.x + (via.x - from.x) * float(i) / float(steps),
               from.y + (via.y - from.y) * float(i) / float(steps));
    }
    if (via != to) {
        MoveTo(to.x, to.y);
    }
    Release(to.x, to.y);
}

void TileViewTest::DragAndCancel(glm::vec2 from, glm::vec2 to) {
    Press(from.x, from.y);
    MoveTo((from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f);
    MoveTo(to.x, to.y);
    // The touch ends as cancelled at the target instead of being released there. It is just
    // queued, so the frames after it are needed for it to take effect.
    eng::Input::Get().QueueTouch(0, Screen(to.x, to.y), eng::TouchPhase::Canceled);
    Frames();
}

void TileViewTest::Tap(glm::vec2 at) {
    Press(at.x, at.y);
    Release(at.x, at.y);
}

// Gives null for a view without an object. ZAngle and ColliderOn use the result unchecked, so they
// need a view made from a template.
QXUIBlockDragDropItem* TileViewTest::Item(const QXUIBlock* view) {
    eng::Object* own = view->GetViewObject();
    return own != nullptr ? own->GetComponent<QXUIBlockDragDropItem>() : nullptr;
}

float TileViewTest::ZAngle(const QXUIBlock* view) {
    return Item(view)->m_RotateTransform->GetTransform().LocalEulerAngles().z;
}

// Reads x alone, which stands for the whole scale as long as the tile is scaled evenly.
float TileViewTest::Scale(const QXUIBlock* view) {
    return view->GetViewObject()->GetTransform().LocalScale().x;
}

bool TileViewTest::ColliderOn(const QXUIBlock* view) const {
    const eng::BoxCollider* box = Item(view)->m_DragCollider.Get();
    // A missing collider counts as switched off.
    return box != nullptr && box->Enabled();
}
