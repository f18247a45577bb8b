#include "ui/helpers/QXNumberText.h"

std::string QXNumberText::N0(std::int64_t value) {
    // Through the unsigned magnitude, so that the smallest value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[32];
    int length = 0;
    int inGroup = 0;
    do {
        if (inGroup == 3) {
            digits[length++] = ',';
            inGroup = 0;
        }
        digits[length++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    std::string text;
    text.reserve(static_cast<std::size_t>(length) + 1);
    if (value < 0) {
        text += '-';
    }
    while (length > 0) {
        text += digits[--length];
    }
    return text;
}
