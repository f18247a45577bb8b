#pragma once

// The part of the screen's edge that the resizers keep clear, in content units.
class QXScreenInset {
public:
    // The notch offset when asked to keep clear of it, plus the ad banner when
    // asked for that too; nothing without the first.
    static int Of(bool notch, bool banner);
};
