#pragma once

#include "toolkit/tween/Tweener.h"

// A tweener that is running, has ended or was last played backward starts over
// forward from its first value.
inline void QXUITweenRestart(tk::Tweener& tweener) {
    tweener.PlayForward();
    tweener.ResetToBeginning();
    tweener.PlayForward();
}
