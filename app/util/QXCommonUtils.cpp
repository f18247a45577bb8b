/*
 * Weighted choice, digit counting and grid coordinates. The random pick only draws a number and
 * leaves the choice to IndexByWeight, so a given draw always leads to the same index.
 */
#include "app/util/QXCommonUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

int QXCommonUtils::RandomIndexByWeight(std::span<const float> weights) {
    if (weights.empty()) {
        return -1;
    }
    float sum = 0.0f;
    for (const float weight : weights) {
        sum += weight;
    }
    // Presentation-only randomness; stage layouts never come through here.
    static std::minstd_rand engine{std::random_device{}()};
    // The distribution leaves out its upper end, so the range is stretched to the next float to
    // let r equal the sum.
    const float upper = sum > 0.0f ? std::nextafter(sum, INFINITY) : 0.0f;
    const float r = upper > 0.0f ? std::uniform_real_distribution<float>(0.0f, upper)(engine) : 0.0f;
    return IndexByWeight(weights, std::min(r, sum));
}

int QXCommonUtils::IndexByWeight(std::span<const float> weights, float r) {
    if (weights.empty()) {
        return -1;
    }
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // Weights 2, 0, 3 give index 0 for r = 2 and index 2 for r = 2.5.
        if (weights[i] > 0.0f && running >= r) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(weights.size()) - 1;
}

int QXCommonUtils::CountDigits(int value) {
    // Widened before negating, since the smallest int has no positive counterpart in int.
    std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

glm::vec2 QXCommonUtils::IndexToCoord(int index, int width) {
    if (width <= 0) {
        return {0.0f, 0.0f};
    }
    return {static_cast<float>(index % width), static_cast<float>(index / width)};
}
