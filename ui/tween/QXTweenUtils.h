#pragma once

#include "toolkit/tween/Tweener.h"

class QXTweenUtils {
public:
    // A tweener that is running, or was last played backward, starts over forward
    // from its first value.
    static void Restart(tk::Tweener& tweener) {
        tweener.PlayForward();
        tweener.ResetToBeginning();
        tweener.PlayForward();
    }
};
