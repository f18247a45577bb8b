/*
 * Runs PrefixCurrencySymbol with no source, a working source and one that throws; without a symbol
 * the amount must come back bare, and the exception must not reach the caller.
 */
#include "tagdata/strings/QXStringUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string Dollar() {
    return "$";
}

std::string Unreadable() {
    throw std::runtime_error("no locale");
}

} // namespace

TEST(CurrencySymbol, ComesFromItsSourceAndIsLeftOutWhenThereIsNone) {
    const struct {
        const char* Name;
        std::string (*Source)();
        const char* Expected;
    } cases[] = {
        {"no source", nullptr, "500"},
        {"a symbol", &Dollar, "$500"},
        {"a locale that cannot be read", &Unreadable, "500"},
    };
    for (const auto& c : cases) {
        QXTag::QXStringUtil::SetCurrencySymbolSource(c.Source);
        EXPECT_EQ(QXTag::QXStringUtil::PrefixCurrencySymbol("500"), c.Expected) << c.Name;
    }
    // The source is shared static state, so it must not stay set for later tests.
    QXTag::QXStringUtil::SetCurrencySymbolSource(nullptr);
}
