// Instantiating a 300-object template: the size of a screen or a board view.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

// A component with one field of each kind a template has to fill: integer, vector, colour, string
// and object reference.
class BenchCell : public eng::Component {
public:
    void Describe(eng::Fields& f) override {
        // The names given here must match the keys that MakeTemplate writes for each cell, as they
        // are what ties a JSON value to a member.
        f("m_Index", m_Index);
        f("m_Size", m_Size);
        f("m_Tint", m_Tint);
        f("m_Label", m_Label);
        f("m_Group", m_Group);
    }
    int m_Index = 0;
    glm::vec2 m_Size{0.0f};
    glm::vec4 m_Tint{1.0f};
    std::string m_Label;
    eng::Ref<eng::Object> m_Group;
};

// A root, 13 groups and 22 cells in each: 300 objects, each with a component
// whose reference points at its group.
std::unique_ptr<eng::ObjectTemplate> MakeTemplate() {
    nlohmann::json root = {{"name", "Board"}, {"children", nlohmann::json::array()}};
    // One root, 13 groups and 13 times 22 = 286 cells make 300. The item count in
    // BM_Instantiate300 repeats that number by hand, so it has to change along with these loops.
    for (int g = 0; g < 13; ++g) {
        nlohmann::json group = {{"name", "Group" + std::to_string(g)}, {"children", nlohmann::json::array()}};
        for (int c = 0; c < 22; ++c) {
            // The reference is a path relative to the cell, and \"..\" leads to its parent, the
            // group.
            group["children"].push_back({{"name", "Cell" + std::to_string(c)},
                                         {"position", {c * 10.0, g * 10.0, 0.0}},
                                         {"components",
                                          {{{"type", "BenchCell"},
                                            {"m_Index", c},
                                            {"m_Size", {96, 96}},
                                            {"m_Tint", {1, 0.5, 0.25, 1}},
                                            {"m_Label", "cell"},
                                            {"m_Group", {{"ref", ".."}}}}}}});
        }
        root["children"].push_back(std::move(group));
    }
    return eng::ObjectTemplate::FromJson(std::move(root), "bench");
}

void BM_Instantiate300(benchmark::State& state) {
    // The template names its component by this string, so the type is registered before anything
    // is instantiated.
    eng::ComponentRegistry::Register<BenchCell>("BenchCell");
    // Parsed once ahead of the loop, so the timing covers instantiation and not the building of
    // the JSON.
    const auto source = MakeTemplate();
    for (auto _ : state) {
        eng::Object* board = eng::Instantiate(*source);
        benchmark::DoNotOptimize(board);
        // Taking the board down is kept out of the timing, yet it happens in every iteration so
        // that the world doesn't grow by 300 objects each time.
        state.PauseTiming();
        eng::DestroyNow(board);
        eng::World::Get().Collect();
        state.ResumeTiming();
    }
    // Counts objects, not boards, so the reported rate is objects per second.
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_Instantiate300)->Unit(benchmark::kMicrosecond);

} // namespace
