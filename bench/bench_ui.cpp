// The recycling grid scrolled through a long list: a frame's cost and its heap
// allocations once the ring of cells is built.
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "tests/support/CountingOperatorNew.h"
#include "ui/reuse/IReuseCellData.h"
#include "ui/reuse/UIReuseGrid.h"
#include "ui/reuse/UIReuseScrollViewCell.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 1000;
// Must equal m_cellHeight in the template of List::Build, as Step works out the end of the list
// from it.
constexpr float kPitch = 150.0f;

struct Item : IReuseCellData {
    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }
    int m_Index = -1;
};

// Keeps just the index it is given, so the figures show the work of the grid and not that of
// filling a cell.
class Cell : public UIReuseScrollViewCell {
public:
    void UpdateData(IReuseCellData& data) override { m_Shown = data.Index(); }
    int m_Shown = -1;
};

struct List {
    eng::Object* m_Scroll = nullptr;
    UIReuseGrid* m_Grid = nullptr;
    // Sized once and not changed afterwards, because the grid is given pointers to the elements
    // and a reallocation would leave them dangling.
    std::vector<Item> m_Items = std::vector<Item>(kItems);

    // Returns false if the template does not parse or cannot be instantiated. Both failures end in
    // a null m_Scroll, and the callers then skip the benchmark.
    bool Build() {
        eng::World::Get().Reset();
        const char* json = R"({"name": "Scroll", "components": [
            {"type": "tk::Panel", "clipping": 1, "baseClipRegion": [0, 0, 600, 1100]},
            {"type": "UIReuseScrollView", "movement": 1, "dragEffect": 0}],
          "children": [{"name": "Grid", "components": [{"type": "UIReuseGrid", "m_ReuseScrollView": {"ref": ".."},
            "m_cellWidth": 600, "m_cellHeight": 150}]}]})";
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "bench", error);
        m_Scroll = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        if (m_Scroll == nullptr) {
            return false;
        }
        m_Grid = m_Scroll->GetTransform().Find("Grid")->GetObject().GetComponent<UIReuseGrid>();
        // The grid calls this whenever it needs another cell object.
        m_Grid->InitData([] {
            eng::Object* cell = eng::Object::Create("Cell");
            cell->AddComponent<Cell>();
            return cell;
        });
        m_Grid->ClearItem(false, false);
        for (Item& item : m_Items) {
            m_Grid->AddItem(&item, false);
        }
        // Runs once after all 1000 items are in, not once for each of them.
        m_Grid->UpdateAllCellData();
        return true;
    }
    // Down the list and back, a little over a third of a line a frame.
    void Step(float& offset, float& step) {
        offset += step;
        // The offset stays between 0 and 1000 * 150 - 1100 = 148900, where 1100 is the clip height
        // in the template. At a limit the step turns round and is added twice, once to undo the
        // overshoot and once to move back: from 148884 a step of 57 gives 148941, which becomes
        // 148827.
        if (offset < 0.0f || offset > kItems * kPitch - 1100.0f) {
            step = -step;
            offset += 2.0f * step;
        }
        glm::vec3 p = m_Scroll->GetTransform().LocalPosition();
        p.y = offset;
        m_Scroll->GetTransform().SetLocalPosition(p);
    }
};

// The whole engine frame while the list scrolls.
void BM_ReuseGridScrollFrame(benchmark::State& state) {
    eng::ComponentRegistry::Register<Cell>("BenchCell");
    List list;
    if (!list.Build()) {
        state.SkipWithError("the grid template does not build");
        return;
    }
    float offset = 0.0f;
    float step = 57.0f;
    // Warms up over 100 * 57 = 5700 units, or 38 lines, so that allocations made while the cells
    // are first built and reused stay out of the count.
    for (int i = 0; i < 100; ++i) {
        list.Step(offset, step);
        eng::Frame::Step(1.0 / 60.0);
    }
    // Counts from its construction, so it stands after the warm-up and right before the loop.
    const AllocationCounter allocations;
    for (auto _ : state) {
        list.Step(offset, step);
        eng::Frame::Step(1.0 / 60.0);
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
    state.counters["cells"] = list.m_Grid->GetCellCount();
    // The grid holds pointers to the items of list, so the world is emptied while list is still
    // alive. The cell count is read before that, as the grid goes with the world.
    eng::World::Get().Reset();
}
BENCHMARK(BM_ReuseGridScrollFrame);

// The grid's own per-frame refresh, without the rest of the frame.
void BM_ReuseGridRefresh(benchmark::State& state) {
    eng::ComponentRegistry::Register<Cell>("BenchCell");
    List list;
    if (!list.Build()) {
        state.SkipWithError("the grid template does not build");
        return;
    }
    float offset = 0.0f;
    float step = 57.0f;
    // There is no warm-up here, so allocations of the first passes are spread over all iterations.
    const AllocationCounter allocations;
    for (auto _ : state) {
        list.Step(offset, step);
        // Called directly with no engine frame around it, so the time is that of moving the list
        // and refreshing the grid.
        list.m_Grid->Update();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
    eng::World::Get().Reset();
}
BENCHMARK(BM_ReuseGridRefresh);

} // namespace
