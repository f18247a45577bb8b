#pragma once

// Animation states of a tile view; each state's clip is named after it.
enum class QXUIBLockAnimationState {
    None = 0,
    PossibleSwap = 1,
    MakeSpecialBlock = 2,
    Emotion = 3,
    Damage = 4,
    Execute = 5,
    MoveShort = 6,
    MoveLong = 7,
    Hit01 = 8,
    Hit02 = 9,
    Hit03 = 10,
    HitIdle01 = 11,
    HitIdle02 = 12,
    HitIdle03 = 13,
    Show = 14,
    Hide = 15,
    MaxCount = 16
};
