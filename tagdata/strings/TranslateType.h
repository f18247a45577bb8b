#pragma once

namespace QXTag {

// The display languages; the values index the string tables and are stored in
// preferences, so they are fixed.
enum class TranslateType {
    KOR = 0,
    ENG = 1,
    JPN = 2,
    ZH_HANS = 3,
    ZH_HANT = 4,
    DE = 5,
    IT = 6,
    ES = 7,
    FR = 8,
    ID = 9,
    PT_BR = 10,
    VI = 11,
    TR = 12,
    TH = 13,
    RU = 14,
    HI = 15,
    PHI = 16,
    Max_Count = 17
};

// A stored language may come from an older or damaged preference: anything that
// indexes by language checks it first.
constexpr bool IsValidLanguage(TranslateType type) {
    return static_cast<int>(type) >= 0 && type < TranslateType::Max_Count;
}

} // namespace QXTag
