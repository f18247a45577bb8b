#include "ingame_view/block/QXUIRotateTween.h"

#include "ingame_view/block/QXUITweenRestart.h"
#include "toolkit/tween/TweenRotation.h"

#include <cmath>

float QXUIRotateTween::CurrentAngle(const tk::TweenRotation& tween) {
    const float z = std::fmod(tween.Value().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

bool QXUIRotateTween::Play(tk::TweenRotation& tween, float duration, float angle) {
    const float current = CurrentAngle(tween);
    if (current == angle) {
        return false;
    }
    // The tweener blends the angles as numbers; starting from the current angle
    // moved by whole turns to within half a turn of the target makes the blend
    // the short way, so a quarter turn stays a quarter turn.
    const float from = angle + std::remainder(current - angle, 360.0f);
    tween.m_From = {0.0f, 0.0f, from};
    tween.m_To = {0.0f, 0.0f, angle};
    tween.SetDuration(duration);
    QXUITweenRestart(tween);
    return true;
}
