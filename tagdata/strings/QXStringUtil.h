#pragma once

#include <string>
#include <string_view>

namespace QXTag {

// Small text helpers of the tag system.
class QXStringUtil {
public:
    static bool IsEmptyOrZero(std::string_view text) { return text.empty() || text == "0"; }
    // Prefix comparisons are exact and case-sensitive.
    static void AddPrefix(std::string& text, std::string_view prefix);
    static void RemovePrefix(std::string& text, std::string_view prefix);
    static std::string PrependNewlines(int count, const std::string& text);
    // Lengths count characters, not bytes: a cut never splits a UTF-8 sequence.
    static std::string Truncate(const std::string& text, size_t length, std::string_view suffix);
    // The device's currency symbol before the text; the text alone when the locale cannot say.
    static std::string PrefixCurrencySymbol(const std::string& text);
    // Where the device's currency symbol comes from: the game hands in the
    // device's locale, and without a source no symbol is known. A source throws
    // std::runtime_error when the locale cannot be read.
    static void SetCurrencySymbolSource(std::string (*currencySymbol)());
    static bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool ContainsAsciiLetter(std::string_view text);
};

} // namespace QXTag
