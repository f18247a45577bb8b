#pragma once

#include <cstdint>
#include <functional>

namespace eng {

// What a suspended task waits for; the scheduler checks it each frame.
struct TaskWait {
    enum class Kind {
        None = 0,
        Frame = 1,
        EndOfFrame = 2,
        ScaledTime = 3,
        RealTime = 4,
        Until = 5,
        MaxCount = 6
    };

    Kind kind = Kind::None;
    std::int64_t frame = 0; // the first frame in which the task may resume
    double time = 0.0;      // for the two time kinds: the clock value to reach
    std::function<bool()> ready;
};

} // namespace eng
