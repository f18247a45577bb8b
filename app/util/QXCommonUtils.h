#pragma once

#include <span>

#include <glm/vec2.hpp>

class QXCommonUtils {
public:
    // -1 for no weights. Draws r uniformly from 0 to the sum of the weights, both
    // ends included, and returns IndexByWeight (weights, r).
    static int RandomIndexByWeight(std::span<const float> weights);
    // The first index with a positive weight whose running sum reaches r; the
    // last index when none does. An item of weight 0 is never chosen while a
    // positive one exists, not even for a draw of exactly 0.
    static int IndexByWeight(std::span<const float> weights, float r);

    // Decimal digits of the absolute value; 1 for 0.
    static int CountDigits(int value);
    static int CoordToIndex(int x, int y, int width) { return x + y * width; }
    // (index mod width, index div width); a width of 0 or less gives (0, 0).
    static glm::vec2 IndexToCoord(int index, int width);
};
