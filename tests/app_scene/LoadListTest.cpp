/*
 * Checks the parts that a scene switch is built from, without running a switch: the list of load
 * steps, and the framework base that supplies steps and scene names to it. A step goes into the
 * list with its arguments and is read back by index as one shared record. The framework tests use
 * no manager at all, so they also show which calls have to work before one is set.
 */
#include "tests/app_scene/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The step ends as soon as it runs; the lookups need only its name.
QXLoadFunction NamedStep(std::string name) {
    return QXLoadFunction{std::move(name), [](const QXLoadArgs&) -> eng::Task { co_return; }};
}

TEST(LoadFunctionDataList, LooksUpRecordsOnlyInsideTheListAndOnlyWithAFunction) {
    QXLoadFunctionDataList list;
    list.Add(NamedStep("First"), nullptr);
    // A record without a function still takes up a place in the list, but does not count as
    // function data.
    auto empty = std::make_shared<QXLoadFunctionData>();
    list.Add(empty);
    list.Add(NamedStep("Third"), std::make_shared<std::vector<std::any>>());

    struct Case {
        int index;
        bool hasRecord;
        bool hasFunctionData;
        const char* name;
    };
    // Index 1 has a record without a function, 3 and -1 have no record at all. Each gives the name
    // "null", so only GetAt can tell the two situations apart.
    const Case cases[] = {
        {0, true, true, "First"},  {1, true, false, "null"},   {2, true, true, "Third"},
        {3, false, false, "null"}, {-1, false, false, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(list.GetAt(c.index) != nullptr, c.hasRecord);
        EXPECT_EQ(list.GetFunctionData(c.index) != nullptr, c.hasFunctionData);
        EXPECT_EQ(list.GetFunctionName(c.index), c.name);
    }
    EXPECT_EQ(list.GetAt(1), empty) << "the list keeps the very record it was given";

    // Past the end, so nothing is removed and the count stays 3.
    list.RemoveAt(3);
    EXPECT_EQ(list.Count(), 3);
    list.RemoveAt(0);
    // The rest moves down: the record without a function goes from 1 to 0 and "Third" from 2 to 1.
    EXPECT_EQ(list.GetFunctionName(0), "null");
    EXPECT_EQ(list.GetFunctionName(1), "Third");
}

TEST(LoadFunctionDataList, AStepGetsTheVeryArgumentsQueuedWithIt) {
    QXLoadFunctionDataList list;
    auto args = std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::any(7)});
    const QXLoadArgs* seen = nullptr;
    list.Add(QXLoadFunction{"Step",
                            [&seen](const QXLoadArgs& a) -> eng::Task {
                                seen = &a;
                                // This is a plain function and not a coroutine, so its body runs
                                // during Call and seen is set without stepping a frame.
                                return eng::Task();
                            }},
             args);
    auto record = list.GetFunctionData(0);
    const eng::Task step = record->Function.Call(record->Args);
    ASSERT_NE(seen, nullptr);
    // Compares the pointers, since a copied vector would hold the same 7 and go unnoticed.
    EXPECT_EQ(seen->get(), args.get());
}

class CountingFills : public TestFramework {
public:
    using TestFramework::TestFramework;
    void OnFillLoadList(QXLoadFunctionDataList& list) override {
        ++fills;
        TestFramework::OnFillLoadList(list);
    }
    int fills = 0;
};

TEST(SceneBaseFramework, SetSceneKeepsOnlyNamedAdditiveScenesAndClearsThemOnANullArray) {
    HookLog log;
    CountingFills framework(log, {"F", "", {}, 0, true});
    const std::vector<std::string> additive = {"", "B", "", "C"};
    framework.SetScene("A", &additive);
    EXPECT_EQ(framework.SceneName(), "A");
    ASSERT_TRUE(framework.AdditiveSceneNames().has_value());
    EXPECT_EQ(*framework.AdditiveSceneNames(), (std::vector<std::string>{"B", "C"}));

    framework.SetScene("A", nullptr);
    ASSERT_TRUE(framework.AdditiveSceneNames().has_value()) << "cleared, not dropped";
    EXPECT_TRUE(framework.AdditiveSceneNames()->empty());

    framework.SetScene("A", &additive);
    QXLoadFunctionDataList steps;
    std::vector<std::string> scenes;
    framework.CollectLoadList(steps, &scenes);
    // The main scene comes first, then the additive ones in their given order, with the empty
    // names gone.
    EXPECT_EQ(scenes, (std::vector<std::string>{"A", "B", "C"}));
    framework.CollectLoadList(steps, nullptr);
    EXPECT_EQ(scenes.size(), 3u);
    EXPECT_EQ(framework.fills, 2) << "the steps are collected without a scene list too";

    // SetScene was never called here, so there is no main scene to report.
    CountingFills nameless(log, {"G", "", {}, 0, true});
    scenes.clear();
    nameless.CollectLoadList(steps, &scenes);
    EXPECT_TRUE(scenes.empty());
}

TEST(SceneBaseFramework, TheReadyCallbackRunsWhenReadyIsSetAndAtOnceWhenAlreadyReady) {
    HookLog log;
    CountingFills framework(log, {"F", "", {}, 0, true});
    int calls = 0;
    framework.SetReadyCallback([&calls] { ++calls; });
    framework.SetReady(false);
    EXPECT_EQ(calls, 0);
    framework.SetReady(true);
    EXPECT_EQ(calls, 1);
    int late = 0;
    // The framework is ready already, and a callback that only waited for the next SetReady would
    // miss the event.
    framework.SetReadyCallback([&late] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST(SceneBaseFramework, WithoutAManagerNothingIsSwitchedOrStarted) {
    HookLog log;
    CountingFills framework(log, {"F", "", {}, 0, true});
    EXPECT_FALSE(framework.NextScene(Type::InField, nullptr, false, LoadingShowType::None));
    // 0 stands for no task started.
    EXPECT_EQ(framework.StartTask([]() -> eng::Task { co_return; }()), 0u);
    framework.StopAllTasks();
    framework.StopTask(1);
}

} // namespace
