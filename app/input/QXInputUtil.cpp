/*
 * Maps a checker kind to a test that every character must pass: "12a" fails as OnlyNumber and
 * passes as NumberAlphabet.
 */
#include "app/input/QXInputUtil.h"

#include <algorithm>

bool QXInputUtil::IsValid(InputCheckerType kind, std::string_view text) {
    switch (kind) {
    case InputCheckerType::OnlyNumber:
        return IsNumber(text);
    case InputCheckerType::NumberAlphabet:
        return IsNumberAlphabet(text);
    default:
        return false;
    }
}

bool QXInputUtil::IsNumber(std::string_view text) {
    // std::all_of is true for an empty range, so empty text is turned down first.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsNumber(c); });
}

bool QXInputUtil::IsNumberAlphabet(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsNumberAlphabet(c); });
}
