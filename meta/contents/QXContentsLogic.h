#pragma once

#include "app/scene/QXSceneDefines.h"
#include "app/scene/args/QXSceneArgumentData.h"
#include "engine/task/Task.h"
#include "ui/loading/QXLoadingGroupType.h"

#include <cstdint>
#include <memory>

// App-level rules that several screens share.
class QXContentsLogic {
public:
    static constexpr const char* QueueNextSceneLockName = "QueueNextScene";

    // Schedules the return reminders and saves the preferences before the app
    // quits, so that neither is lost with the process.
    static void PrepareQuit();
    // Back to the intro with no popup left open; a player already in the intro
    // has the account flow started again.
    static void GoToIntro();
    // The caller starts it, on an object that outlives the scenes. It holds
    // input under "QueueNextScene" while a scene loads or a switch is pending,
    // then asks for the scene behind the loading screen of the given kind. A
    // stopped task lets the lock go.
    static eng::Task QueueNextScene(QXLoadingGroupType loadingType, QXSceneDefines::QXSceneType sceneType,
                                    std::shared_ptr<QXSceneFramework::QXSceneArgumentData> argument);
    // The title banner, when there is one, back under the UI root's title
    // layer at the start of its animation, shown afresh.
    static void ResetTitle();

    // Whether the app-rating request may be shown now, by the stored rating
    // option; false without options.
    static bool CanShowAppEvaluate();
    // False without the contents table.
    static bool IsAppEvaluateLevelReached();

    // A new account starts without the previous player's flags and stages in progress, and with the
    // rating prompt not yet shown.
    static void ResetLocalData();

    // From now to the same local clock time on the next given weekday (0
    // Sunday to 6 Saturday), a week when that is today.
    static std::int64_t GetMillisecondsUntilWeekday(int weekday);
    // Whole intervals since the start (Unix seconds), at most the maximum; 0
    // before the start and for an interval or maximum that counts nothing.
    static std::int64_t CountElapsedIntervals(std::int64_t startUnixSeconds, std::int64_t maximum,
                                              std::int64_t intervalSeconds);
};
