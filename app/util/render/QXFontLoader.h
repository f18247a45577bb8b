#pragma once

#include "tagdata/strings/TranslateType.h"

#include <string_view>

// The interface fonts follow the display language: the font object that
// interface labels name takes the language's font, and the one numbers use
// takes a font with digits that suit the language. A missing font object
// changes nothing.
class QXFontLoader {
public:
    static constexpr std::string_view CommonUIFontPath = "Font/Font_CommonUI";
    static constexpr std::string_view NumberFontPath = "Font/Font_Number";

    // For the current display language.
    static void ApplyLanguageFont();
    static void ApplyLanguageFont(QXTag::TranslateType language);
    // The path of the language's font object, which a label may name directly.
    static std::string_view GetFont(QXTag::TranslateType language);
    static void ApplyNumberFont(QXTag::TranslateType language);
};
