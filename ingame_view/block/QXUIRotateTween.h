#pragma once

namespace tk {
class TweenRotation;
}

// The turns of tile pictures and tile views: a rotation tweener from where its
// object stands to a z angle.
class QXUIRotateTween {
public:
    // The z angle the tweener's object shows, read in [0, 360): a negative
    // angle never reads as itself.
    static float CurrentAngle(const tk::TweenRotation& tween);
    // False, and nothing changes, when the object already reads the angle;
    // otherwise the tween starts over from where the object stands.
    static bool Play(tk::TweenRotation& tween, float duration, float angle);
};
