#pragma once

#include "engine/task/Task.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The arguments of a load step; may be null. The step gets the very array
// that was queued with it.
using QXLoadArgs = std::shared_ptr<std::vector<std::any>>;

// One load step: the task it returns is the step. The name is only for logs.
// A lambda that is itself a coroutine must not capture: its captures die with
// the closure, before the task has run; call a member or free coroutine instead.
struct QXLoadFunction {
    std::string Name;
    std::function<eng::Task(const QXLoadArgs&)> Call;

    explicit operator bool() const { return static_cast<bool>(Call); }
};

// The load-start event, which takes the total count of load objects.
using QXLoadFunctionAgr1 = std::function<eng::Task(int)>;
