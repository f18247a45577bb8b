#pragma once

#include "engine/gfx/text/Font.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace eng {

// The Noto faces installed on the system and the named fonts made of them.
// Faces open lazily, once per file, face index and pixel size.
class FontLibrary {
public:
    // `dirs` are searched in order for each face file; empty means the
    // system's font folders.
    explicit FontLibrary(std::vector<std::filesystem::path> dirs = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // "Noto Sans", "Noto Sans JP", "Noto Sans KR", "Noto Sans SC", "Noto Sans
    // TC", "Noto Sans Thai", "Noto Sans Devanagari", "Noto Serif", "Noto Serif
    // Thai" (each also with " Bold") and the built-in "Arial.ttf", a plain sans;
    // null for any other name.
    Font* Get(std::string_view name);
    Font& Default();
    // The font for a language tag such as "ko", "ja", "zh-Hans", "th" or "hi".
    Font& ForLanguage(std::string_view tag, bool bold = false);

    TTF_Font* OpenFace(TextScript script, FontStyle style, CjkVariant variant, bool bold, int size);
    // Face files that were looked for and not found, for a clear start-up message.
    std::vector<std::string> MissingFiles() const;

private:
    struct FaceFile {
        std::string m_File;
        int m_Index = 0;
    };
    FaceFile FileFor(TextScript script, FontStyle style, CjkVariant variant, bool bold) const;
    std::filesystem::path Locate(const std::string& file) const;

    bool m_TtfStarted = false;
    std::vector<std::filesystem::path> m_Dirs;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> m_Fonts;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_Faces;
    std::map<std::string, bool> m_Missing;
};

} // namespace eng
