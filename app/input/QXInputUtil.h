#pragma once

#include "app/input/InputCheckerType.h"

#include <string_view>

// Checks of text the player typed; only ASCII digits and letters pass.
class QXInputUtil {
public:
    static bool IsValid(InputCheckerType kind, std::string_view text);
    static bool IsNumber(std::string_view text);
    static bool IsNumber(char c) { return c >= '0' && c <= '9'; }
    static bool IsNumberAlphabet(std::string_view text);
    static bool IsNumberAlphabet(char c) {
        return IsNumber(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
};
