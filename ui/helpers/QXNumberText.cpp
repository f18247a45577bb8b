/*
 * Collects decimal digits lowest first, then writes them out backwards with a separator between
 * groups of three.
 */
#include "ui/helpers/QXNumberText.h"

#include "platform/system/QXLocale.h"

std::string QXNumberText::N0(std::int64_t value) {
    return N0(value, QXLocale::ThousandsSeparator());
}

std::string QXNumberText::N0(std::int64_t value, std::string_view separator) {
    if (separator.empty()) {
        separator = ",";
    }
    // Through the unsigned magnitude, so that the smallest value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // An unsigned 64-bit number has at most 20 digits.
    char digits[20];
    int count = 0;
    // Running at least once gives zero its digit.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::string text;
    text.reserve(static_cast<std::size_t>(count) +
                 static_cast<std::size_t>((count - 1) / 3) * separator.size() + 1);
    if (value < 0) {
        text += '-';
    }
    for (int i = count - 1; i >= 0; --i) {
        text += digits[i];
        // For 12345 the separator follows the 2, where i is 3; i > 0 prevents a trailing one.
        if (i > 0 && i % 3 == 0) {
            text += separator;
        }
    }
    return text;
}
