/*
 * Edits and tests short texts, changing the argument in place for prefixes and returning a copy
 * elsewhere. The one piece of shared state is the function pointer that supplies the currency
 * symbol.
 */
#include "tagdata/strings/QXStringUtil.h"

#include <stdexcept>

namespace QXTag {

namespace {

std::string (*ms_CurrencySymbol)() = nullptr;

} // namespace

void QXStringUtil::SetCurrencySymbolSource(std::string (*currencySymbol)()) {
    ms_CurrencySymbol = currencySymbol;
}

void QXStringUtil::AddPrefix(std::string& text, std::string_view prefix) {
    // rfind from position 0 tests the start alone. A text that already has the prefix is left as
    // it is, and an empty text stays empty.
    if (!text.empty() && !prefix.empty() && text.rfind(prefix, 0) != 0) {
        text.insert(0, prefix);
    }
}

void QXStringUtil::RemovePrefix(std::string& text, std::string_view prefix) {
    if (!text.empty() && !prefix.empty() && text.rfind(prefix, 0) == 0) {
        text.erase(0, prefix.size());
    }
}

std::string QXStringUtil::PrependNewlines(int count, const std::string& text) {
    if (count <= 0) {
        return text;
    }
    return std::string(static_cast<size_t>(count), '\n') + text;
}

std::string QXStringUtil::Truncate(const std::string& text, size_t length, std::string_view suffix) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            continue;
        }
        // Cuts where one character too many begins: abcd with length 2 and suffix .. gives ab..,
        // while ab returns without a suffix.
        if (characters == length) {
            std::string out = text.substr(0, i);
            out += suffix;
            return out;
        }
        ++characters;
    }
    return text;
}

std::string QXStringUtil::PrefixCurrencySymbol(const std::string& text) {
    if (!ms_CurrencySymbol) {
        return text;
    }
    try {
        return ms_CurrencySymbol() + text;
    } catch (const std::runtime_error&) {
        return text;
    }
}

bool QXStringUtil::ContainsAsciiLetter(std::string_view text) {
    for (char c : text) {
        if (IsAsciiLetter(c)) {
            return true;
        }
    }
    return false;
}

} // namespace QXTag
