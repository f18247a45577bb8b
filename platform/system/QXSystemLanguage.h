#pragma once

// The operating system's user interface language, as far as the language choice
// needs it; everything else is Other.
enum class QXSystemLanguage {
    Other = 0,
    English = 1,
    French = 2,
    German = 3,
    Indonesian = 4,
    Italian = 5,
    Japanese = 6,
    Korean = 7,
    Portuguese = 8,
    Russian = 9,
    Spanish = 10,
    Thai = 11,
    Turkish = 12,
    Vietnamese = 13,
    Chinese = 14,
    ChineseSimplified = 15,
    ChineseTraditional = 16,
    MaxCount = 17
};
