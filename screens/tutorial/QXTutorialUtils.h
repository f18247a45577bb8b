#pragma once

#include "screens/tutorial/data/QXTutorialSequenceCompleteType.h"

// What the in-game processors tell the running tutorial.
class QXTutorialUtils {
public:
    // A swipe or rotation reports its type. True when a tutorial runs, its
    // current step is shown and waits for that type: the tutorial moves to its
    // next step, which it does not show itself.
    static bool TryCompleteSequence(QXTutorialSequenceCompleteType completeType, int value1, int value2);
};
