#include "ingame_view/block/QXUIRotateTween.h"

#include "ingame_view/block/QXUITweenRestart.h"
#include "toolkit/tween/TweenRotation.h"

#include <cmath>

float QXUIRotateTween::CurrentAngle(const tk::TweenRotation& tween) {
    const float z = std::fmod(tween.Value().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

bool QXUIRotateTween::Play(tk::TweenRotation& tween, float duration, float angle) {
    if (CurrentAngle(tween) == angle) {
        return false;
    }
    // The templates set the tweener to quarter turns, so that a picture read
    // back at 270 and sent to 0 turns one quarter and a tilt of -3 turns back +3.
    tween.m_From = tween.Value();
    tween.m_To = {0.0f, 0.0f, angle};
    tween.SetDuration(duration);
    QXUITweenRestart(tween);
    return true;
}
