#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The writing systems that pick a font face. Latin also covers Cyrillic,
// Greek and Vietnamese, which the main face draws; Common marks characters
// (spaces, digits, punctuation) that take the script of their neighbours.
enum class TextScript {
    Common = 0,
    Latin = 1,
    Thai = 2,
    Devanagari = 3,
    Hangul = 4,
    Kana = 5,
    Han = 6,
    MaxCount = 7
};

struct CodePoint {
    char32_t m_Value = 0;
    uint32_t m_Offset = 0; // byte offset in the UTF-8 text
    uint32_t m_Length = 0; // bytes
};

// What the text layout needs to know about characters.
class Unicode {
public:
    // Malformed bytes each become U+FFFD, so any input decodes.
    static std::vector<CodePoint> Decode(std::string_view utf8);
    static void Decode(std::string_view utf8, std::vector<CodePoint>& out);
    static void Append(char32_t value, std::string& utf8);

    static TextScript ScriptOf(char32_t c);
    // Combining marks and joiners: they belong to the cluster before them and a
    // line never breaks in front of one.
    static bool IsMark(char32_t c);
    static bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
    // Ideographs and kana may break a line on either side without a space.
    static bool BreaksAnywhere(char32_t c);
    // ISO 15924 code handed to the shaper.
    static const char* ScriptCode(TextScript script);
};

} // namespace eng
