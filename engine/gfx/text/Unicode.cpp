/*
 * Converts between UTF-8 and code points and sorts code points into scripts, marks and break
 * classes by range tables. Decode covers the input without gaps, giving each code point its byte
 * offset and length, so text can be cut at those offsets. ScriptOf asks the tables in a fixed
 * order and the first match wins.
 */
#include "engine/gfx/text/Unicode.h"

namespace eng {
namespace {

struct Range {
    char32_t m_First;
    char32_t m_Last;
};

// Both ends of a range are included, and the ranges need no order since they are tried one by one.
template <size_t N> bool InRanges(char32_t c, const Range (&ranges)[N]) {
    for (const auto& r : ranges) {
        if (c >= r.m_First && c <= r.m_Last) {
            return true;
        }
    }
    return false;
}

constexpr Range kThai[] = {{0x0E00, 0x0E7F}};
constexpr Range kDevanagari[] = {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}, {0x1CD0, 0x1CFF}};
constexpr Range kHangul[] = {
    {0x1100, 0x11FF}, {0x3130, 0x318F}, {0xA960, 0xA97F}, {0xAC00, 0xD7AF}, {0xD7B0, 0xD7FF}};
constexpr Range kKana[] = {{0x3040, 0x30FF}, {0x31F0, 0x31FF}, {0xFF65, 0xFF9F}};
// Also takes in CJK punctuation from 0x3000 and the fullwidth forms, so these are drawn from the
// CJK file. The halfwidth Kana from 0xFF65 to 0xFF9F are left to kKana.
constexpr Range kHan[] = {{0x2E80, 0x2FDF}, {0x3000, 0x303F}, {0x3190, 0x31EF},  {0x3200, 0x33FF},
                          {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF},  {0xFE30, 0xFE4F},
                          {0xFF00, 0xFF64}, {0xFFA0, 0xFFEF}, {0x20000, 0x3134F}};
// The zero-width joiners 0x200C and 0x200D count as marks, which keeps them in the run of the
// character before them.
constexpr Range kMarks[] = {{0x0300, 0x036F}, {0x0483, 0x0489}, {0x0900, 0x0903}, {0x093A, 0x093C},
                            {0x093E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31},
                            {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
                            {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0x3099, 0x309A},
                            {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}};
// Hangul is absent, so Korean words wrap at spaces as long as each fits the line.
constexpr Range kBreakAnywhere[] = {
    {0x3040, 0x30FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x3134F}};

} // namespace

void Unicode::Decode(std::string_view s, std::vector<CodePoint>& out) {
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        uint32_t length = 1;
        char32_t value = 0xFFFD;
        // The least value a sequence of this length may hold. The bytes C0 80 decode to 0, below
        // 0x80, so this overlong form is refused.
        char32_t min = 0;
        if (b < 0x80) {
            value = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
            value = b & 0x1F;
            min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            value = b & 0x0F;
            min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            value = b & 0x07;
            min = 0x10000;
        } else {
            length = 0;
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end is not
        // read past the buffer.
        bool ok = length > 0 && i + length <= s.size();
        for (uint32_t k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E0 B8 81 goes from 0 to 0x38 to 0xE01.
            value = (value << 6) | (c & 0x3F);
        }
        ok = ok && value >= min && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        // A bad sequence uses up one byte only, so decoding picks up again at the next: E0 41
        // gives 0xFFFD and then "A".
        if (!ok) {
            value = 0xFFFD;
            length = 1;
        }
        out.push_back({value, static_cast<uint32_t>(i), length});
        i += length;
    }
}

std::vector<CodePoint> Unicode::Decode(std::string_view utf8) {
    std::vector<CodePoint> out;
    Decode(utf8, out);
    return out;
}

// Adds to the end of out without clearing it. 0xE9 becomes the two bytes C3 A9.
void Unicode::Append(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

TextScript Unicode::ScriptOf(char32_t c) {
    if (c < 0x80) {
        const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        return letter ? TextScript::Latin : TextScript::Common;
    }
    if (InRanges(c, kThai)) {
        return TextScript::Thai;
    }
    if (InRanges(c, kDevanagari)) {
        return TextScript::Devanagari;
    }
    if (InRanges(c, kHangul)) {
        return TextScript::Hangul;
    }
    if (InRanges(c, kKana)) {
        return TextScript::Kana;
    }
    if (InRanges(c, kHan)) {
        return TextScript::Han;
    }
    // Tested after the script tables, so a Thai vowel mark is Thai while a general accent such as
    // 0x0301 is Common and follows its neighbours.
    if ((c >= 0x2000 && c <= 0x206F) || IsMark(c) || c == 0xA0) {
        return TextScript::Common;
    }
    // Whatever is left counts as Latin, Greek and Cyrillic included, and so tries the plain Noto
    // face first.
    return TextScript::Latin;
}

bool Unicode::IsMark(char32_t c) {
    return InRanges(c, kMarks);
}

bool Unicode::BreaksAnywhere(char32_t c) {
    return InRanges(c, kBreakAnywhere);
}

// Gives the four-letter ISO 15924 code that TTF_SetFontScriptName takes; Latin shares the fallback
// code below.
const char* Unicode::ScriptCode(TextScript script) {
    switch (script) {
    case TextScript::Thai:
        return "Thai";
    case TextScript::Devanagari:
        return "Deva";
    case TextScript::Hangul:
        return "Hang";
    case TextScript::Kana:
        return "Kana";
    case TextScript::Han:
        return "Hani";
    case TextScript::Latin:
    case TextScript::Common:
    case TextScript::MaxCount:
        break;
    }
    return "Zzzz"; // unknown: the shaper works it out from the text
}

} // namespace eng
