// Tile views from the game's templates: building a stage's worth of them with
// their looks, first from nothing and then from the view pool as the next stage
// does, and a frame of a finger dragging a tile across the board with its heap
// allocations once warm.
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/platform/Input.h"
#include "engine/resources/Resources.h"
#include "ingame_view/block/QXUIBlock.h"
#include "ingame_view/block/QXUIBlockCache.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "ingame_view/board/QXUIBoardInterface.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/command/QXPlayerInputController.h"
#include "tests/support/CountingOperatorNew.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/render/AtlasLibrary.h"
#include "ui/helpers/QXUIUtils.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// As many tiles as the largest stage of the data set has cells.
constexpr int kBoardWidth = 8;
constexpr int kBoardHeight = 8;

// Nothing in the frame is the puzzle engine's: the drag ends before a drop.
class NoBoardColors : public QXUIBoardInterface {
public:
    void SetDefaultCellColorAll() override { m_Colored = -1; }
    void SetCellColor(int x, int y, const glm::vec4&) override { m_Colored = x + 100 * y; }
    int m_Colored = -1;
};

// The game's assets and tunables, a 720 x 1280 screen with the toolkit's touch
// routing, and a board of the largest stage's size whose tiles lie in its frame.
class TileViewBench {
public:
    TileViewBench() {
        eng::World::Get().Reset();
        eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "assets");
        eng::Resources::Reset();
        QXResources::Initialize();
        QXResourceCache::Initialize();
        eng::Screen::SetSize(720, 1280);
        Module::SGT<QXGamePropertyData>::Set(QXGamePropertyData::Create());
        QXUIBlockCache::Release();
        QXUIBlockCache::Initialize(nullptr);

        eng::Object* root = eng::Object::Create("UI Root");
        root->AddComponent<tk::Root>();
        root->AddComponent<tk::Panel>();
        eng::Object* camera = eng::Object::Create("Camera", root);
        camera->AddComponent<tk::UICamera>();
        camera->AddComponent<tk::EventSystem>();
        m_Tiles = eng::Object::Create("Tiles", root);

        m_Board.Initialize();
        m_Board.SetupBoard(kBoardWidth, kBoardHeight, 7, 9);
        m_Board.SetupSpace(49, 85, 8);
        for (int i = 0; i < m_Board.BoardCellCount(); ++i) {
            m_Board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
        }
        m_Calculator.Initialize(&m_Tiles->GetTransform(), &m_Board, nullptr);
        m_Calculator.Refresh();
        eng::Frame::Step(1.0 / 60.0);
    }
    ~TileViewBench() {
        m_Views.clear();
        QXUIBlockCache::Release();
        Module::SGT<QXGamePropertyData>::Clear();
        eng::World::Get().Reset();
        QXResourceCache::Clear();
        eng::Resources::Reset();
    }

    // What a render tile does for a new tile on the board.
    void Build() {
        const int size = m_Calculator.GetBoardCellSize();
        for (int i = 0; i < m_Board.BlockCount(); ++i) {
            const int x = i % kBoardWidth;
            const int y = i / kBoardWidth;
            const auto kind = static_cast<QXBlockKindType>(int(QXBlockKindType::T_001) + i % 24);
            const QXUIBlockObjectType type = QXUIUtils::ToUIBlockObjectType(kind);
            std::unique_ptr<QXUIBlock> view = QXUIBlock::CreateAndActive();
            view->SetInfo(i, &m_Controller, &m_Calculator, nullptr, &m_Colors, nullptr, nullptr);
            view->SetLocalPosition(0.0f, 0.0f);
            view->SetParent(&m_Tiles->GetTransform());
            view->StopAnimation();
            view->ResetInfo();
            view->SetActiveBlockObjectRootObject(true);
            view->SetCellInfo(QXCellRegionType::Board, x, y, false);
            view->ClearBlockObjectExcludeTypeInRange(type, QXUIBlockObjectType::BlockStart,
                                                     QXUIBlockObjectType::BlockEnd);
            view->SetWidgetSize(size);
            view->ShowBlockObjectType(type);
            if (QXUIBlockObject_T_Base* look = view->GetBlockObject(type)) {
                look->SetBlockInfo(kind, QXBlockRotateType::CW_0, QXCellRegionType::Board, false, false);
                look->SetSpriteSize(size);
            }
            view->UpdateScale();
            view->UpdateRotate();
            const glm::vec2 at = m_Calculator.BoardCellToLocal(x, y);
            view->SetLocalPosition(at.x, at.y);
            view->SetVisible(true);
            m_Views.push_back(std::move(view));
        }
    }
    // What a render tile does when its stage ends.
    void ReturnAll() {
        for (std::unique_ptr<QXUIBlock>& view : m_Views) {
            view->SetVisible(false);
            view->Clear();
            view->DestroyBlockObjectAll();
            QXUIBlock::EnqueueCache(std::move(view));
        }
        m_Views.clear();
        // Destroyed looks go at the end of the frame.
        eng::Frame::Step(1.0 / 60.0);
    }

    eng::Object* m_Tiles = nullptr;
    QX3MBoard m_Board;
    QXCellPosCalculator m_Calculator;
    QXPlayerInputController m_Controller;
    NoBoardColors m_Colors;
    std::vector<std::unique_ptr<QXUIBlock>> m_Views;
};

void BM_TileViewBuildCold(benchmark::State& state) {
    TileViewBench bench;
    for (auto _ : state) {
        bench.Build();
        state.PauseTiming();
        bench.m_Views.clear();
        eng::Frame::Step(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["views"] = bench.m_Board.BlockCount();
}
BENCHMARK(BM_TileViewBuildCold)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TileViewBuildPooled(benchmark::State& state) {
    TileViewBench bench;
    bench.Build();
    bench.ReturnAll();
    for (auto _ : state) {
        bench.Build();
        state.PauseTiming();
        bench.ReturnAll();
        state.ResumeTiming();
    }
    state.counters["views"] = bench.m_Board.BlockCount();
    state.counters["pooled"] = double(QXUIBlockCache::Count());
}
BENCHMARK(BM_TileViewBuildPooled)->Unit(benchmark::kMillisecond)->Iterations(10);

// The tile atlases in both dressings rasterised from their SVG pictures, as the
// first frame that draws a tile does.
void BM_TileAtlasLoad(benchmark::State& state) {
    eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "assets");
    for (auto _ : state) {
        tk::AtlasLibrary::Get().Clear();
        benchmark::DoNotOptimize(tk::AtlasLibrary::Get().Load("Atlas/IngameBlock"));
        benchmark::DoNotOptimize(tk::AtlasLibrary::Get().Load("Atlas/IngameBlock_B"));
    }
    tk::AtlasLibrary::Get().Clear();
}
BENCHMARK(BM_TileAtlasLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// A finger held on a tile, moving a few pixels a frame over the board and back.
void BM_TileDragMoveFrame(benchmark::State& state) {
    TileViewBench bench;
    bench.Build();
    eng::Frame::Step(1.0 / 60.0);
    const glm::vec2 start = bench.m_Calculator.BoardCellToLocal(4, 5);
    glm::vec2 finger(360.0f + start.x, 640.0f + start.y);
    eng::Input& input = eng::Input::Get();
    input.QueueTouch(0, finger, eng::TouchPhase::Began);
    input.BeginFrame();
    eng::Frame::Step(1.0 / 60.0);
    float step = 6.0f;
    auto move = [&] {
        finger.x += step;
        if (finger.x > 600.0f || finger.x < 120.0f) {
            step = -step;
        }
        input.QueueTouch(0, finger, eng::TouchPhase::Moved);
        input.BeginFrame();
        eng::Frame::Step(1.0 / 60.0);
    };
    for (int i = 0; i < 200; ++i) {
        move();
    }
    const AllocationCounter allocations;
    for (auto _ : state) {
        move();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
    input.QueueTouch(0, finger, eng::TouchPhase::Ended);
    input.BeginFrame();
    eng::Frame::Step(1.0 / 60.0);
    input.Reset();
}
BENCHMARK(BM_TileDragMoveFrame);

// A finger picking a tile up and letting it go on a free cell of the board's
// edge, the view snapping back as no engine moves it; the frames of the pick-up
// and of the drop counted apart.
void BM_TileDragStartAndDrop(benchmark::State& state) {
    TileViewBench bench;
    bench.Build();
    eng::Frame::Step(1.0 / 60.0);
    const glm::vec2 at = bench.m_Calculator.BoardCellToLocal(4, 5);
    const glm::vec2 press(360.0f + at.x, 640.0f + at.y);
    eng::Input& input = eng::Input::Get();
    auto frame = [&](glm::vec2 finger, eng::TouchPhase phase) {
        input.QueueTouch(0, finger, phase);
        input.BeginFrame();
        eng::Frame::Step(1.0 / 60.0);
    };
    std::size_t startAllocations = 0;
    std::size_t dropAllocations = 0;
    for (auto _ : state) {
        frame(press, eng::TouchPhase::Began);
        {
            const AllocationCounter allocations;
            frame(press + glm::vec2(40.0f, 0.0f), eng::TouchPhase::Moved);
            startAllocations += allocations.Count();
        }
        frame(press + glm::vec2(80.0f, 10.0f), eng::TouchPhase::Moved);
        {
            const AllocationCounter allocations;
            frame(press + glm::vec2(80.0f, 10.0f), eng::TouchPhase::Ended);
            dropAllocations += allocations.Count();
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["allocs/start"] = static_cast<double>(startAllocations) / runs;
    state.counters["allocs/drop"] = static_cast<double>(dropAllocations) / runs;
    input.Reset();
}
BENCHMARK(BM_TileDragStartAndDrop)->Unit(benchmark::kMicrosecond);

} // namespace
