/*
 * Sequences one frame across the clock, scheduler, resources, scenes and world, so each step sees
 * what earlier ones changed.
 */
#include "engine/core/Frame.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

#include <utility>

namespace eng::Frame {
namespace {

std::function<void()>& RenderHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void Step(double unscaledDeltaSeconds) {
    World& world = World::Get();
    TaskScheduler& tasks = TaskScheduler::Get();
    // The clock moves first, because the scheduler is handed the frame count it produces.
    Time::Advance(unscaledDeltaSeconds);
    tasks.BeginFrame(Time::FrameCount());
    Resources::CompletePending();
    Scenes::Update();
    world.RunStarts();
    world.RunUpdates();
    tasks.ResumeFrameWaits();
    world.RunLateUpdates();
    if (RenderHook()) {
        RenderHook()();
    }
    tasks.ResumeEndOfFrame();
    world.RunDestroys();
    // Must stay last: it frees objects and shifts the world's lists, which the passes above still
    // index.
    world.Collect();
}

void SetRenderHook(std::function<void()> hook) {
    RenderHook() = std::move(hook);
}

void ApplicationPause(bool paused) {
    World::Get().BroadcastPause(paused);
}

void ApplicationQuit() {
    World::Get().BroadcastQuit();
}

} // namespace eng::Frame
