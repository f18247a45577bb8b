#pragma once

// Which of the four cells around a grid corner are outside the board or not usable, one bit each:
// left top 1, right top 2, left bottom 4, right bottom 8. The corner decorations are chosen by it.
enum class QXUIObjectNotExistType {
    None = 0,
    LT = 1,
    RT = 2,
    LTRT = 3,
    LB = 4,
    LTLB = 5,
    RTLB = 6,
    RTLTLB = 7,
    RB = 8,
    LTRB = 9,
    RTRB = 10,
    LTRTRB = 11,
    LBRB = 12,
    LTLBRB = 13,
    RTRBLB = 14,
    LTRTLBRB = 15
};
