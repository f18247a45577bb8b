#pragma once

#include "engine/core/Ref.h"

#include <functional>

class QXOnlineChecker;

// The online check that purchases, ads and the report mail consult before they
// use the network.
class QXOnlineCheck {
public:
    // The held checker's answer. Before the boot has made one the device is asked
    // all the same, so an early caller gets a true answer rather than none.
    static bool IsOnline();
    // Calls back at once, within the call, with the same answer.
    static void CheckOnline(const std::function<void(bool)>& callback);
    // A new object "OnlineChecker" that survives scene loads; a second call holds the newer one.
    static void CreateChecker();

private:
    static inline eng::Ref<QXOnlineChecker> ms_Checker;
};
