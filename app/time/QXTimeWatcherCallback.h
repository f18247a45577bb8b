#pragma once

#include <any>
#include <functional>
#include <vector>

namespace QXTimer {

enum class TimeState { Stop = 0, Start = 1, MaxCount = 2 };
enum class TimeCycle { Clamp = 0, Loop = 1, MaxCount = 2 };

using FNCallback = std::function<void(std::vector<std::any>& arguments)>;

// What QXTimeWatcher::Add hands out; it names an entry and nothing more.
class QXTimeWatcherHandle {
public:
    virtual ~QXTimeWatcherHandle() = default;

protected:
    QXTimeWatcherHandle() = default;
};

// One timer entry: fires once (Clamp) or every interval (Loop) of scaled time.
class QXTimeWatcherCallback final : public QXTimeWatcherHandle {
public:
    QXTimeWatcherCallback(TimeCycle cycle, float interval, FNCallback callback,
                          std::vector<std::any> arguments)
        : m_Cycle(cycle), m_Interval(interval), m_Callback(std::move(callback)),
          m_Arguments(std::move(arguments)) {}

    bool IsFinished() const { return m_IsFinished; }

    void Start();
    void Stop();
    void Update();

private:
    bool m_IsFinished = false;
    TimeState m_State = TimeState::Stop;
    float m_StartTime = 0.0f;
    TimeCycle m_Cycle;
    float m_Interval;
    FNCallback m_Callback;
    std::vector<std::any> m_Arguments;
};

} // namespace QXTimer
