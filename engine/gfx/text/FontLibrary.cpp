/*
 * Turns font names and language tags into Font objects and opens the TTF faces behind them. Get
 * builds a Font from a table on the first request and keeps it; that Font later calls back into
 * OpenFace, which works out a file, searches the folders and caches the result. Fonts point back
 * to the library and the faces are closed with it, so neither may be used after it is destroyed.
 */
#include "engine/gfx/text/FontLibrary.h"

#include "engine/io/Log.h"

#include <SDL2/SDL_ttf.h>

namespace eng {
namespace {

struct NamedFont {
    std::string_view m_Name;
    FontStyle m_Style;
    CjkVariant m_Variant;
    TextScript m_Home;
};

// The first entry is the default font: Default and ForLanguage take it by index, so it must stay
// first.
constexpr NamedFont kNamed[] = {
    {"Noto Sans", FontStyle::Sans, CjkVariant::Japanese, TextScript::Latin},
    {"Noto Sans JP", FontStyle::Sans, CjkVariant::Japanese, TextScript::Han},
    {"Noto Sans KR", FontStyle::Sans, CjkVariant::Korean, TextScript::Hangul},
    {"Noto Sans SC", FontStyle::Sans, CjkVariant::SimplifiedChinese, TextScript::Han},
    {"Noto Sans TC", FontStyle::Sans, CjkVariant::TraditionalChinese, TextScript::Han},
    {"Noto Sans Thai", FontStyle::Sans, CjkVariant::Japanese, TextScript::Thai},
    {"Noto Sans Devanagari", FontStyle::Sans, CjkVariant::Japanese, TextScript::Devanagari},
    {"Noto Serif", FontStyle::Serif, CjkVariant::Japanese, TextScript::Latin},
    {"Noto Serif Thai", FontStyle::Serif, CjkVariant::Japanese, TextScript::Thai},
    // The engine's built-in font: Latin only, so Han falls back to the
    // Japanese forms whatever the language.
    {"Arial.ttf", FontStyle::Sans, CjkVariant::Japanese, TextScript::Latin},
};

struct LanguageFont {
    std::string_view m_Tag;
    std::string_view m_Font;
};

// Tags are compared whole, so "zh-Hant" matches but "zh-Hant-HK" gets the default font. Each font
// named here must also be in kNamed, because ForLanguage dereferences what Get returns.
constexpr LanguageFont kLanguages[] = {
    {"ja", "Noto Sans JP"},    {"ko", "Noto Sans KR"},         {"zh-Hans", "Noto Sans SC"},
    {"zh-CN", "Noto Sans SC"}, {"zh-Hant", "Noto Sans TC"},    {"zh-TW", "Noto Sans TC"},
    {"th", "Noto Sans Thai"},  {"hi", "Noto Sans Devanagari"},
};

constexpr std::string_view kBoldSuffix = " Bold";

} // namespace

FontLibrary::FontLibrary(std::vector<std::filesystem::path> dirs) : m_Dirs(std::move(dirs)) {
    if (m_Dirs.empty()) {
        m_Dirs = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                  "/usr/share/fonts/opentype/noto-cjk", "/usr/share/fonts/truetype/noto-cjk"};
    }
    // TTF_Init returns 0 on success. After a failure the library stays usable, but OpenFace gives
    // null for every request and the destructor skips TTF_Quit.
    m_TtfStarted = TTF_Init() == 0;
    if (!m_TtfStarted) {
        std::string line = "cannot start the font renderer: ";
        line += TTF_GetError();
        Log::Error(line);
    }
}

FontLibrary::~FontLibrary() {
    // Faces have to be closed before TTF_Quit shuts the renderer down. Null entries are remembered
    // failures.
    for (auto& [key, face] : m_Faces) {
        if (face != nullptr) {
            TTF_CloseFont(face);
        }
    }
    if (m_TtfStarted) {
        TTF_Quit();
    }
}

Font* FontLibrary::Get(std::string_view name) {
    if (auto it = m_Fonts.find(name); it != m_Fonts.end()) {
        return it->second.get();
    }
    std::string_view base = name;
    // "Noto Sans Bold" is looked up as "Noto Sans" with the bold flag set. The map key and the
    // Font keep the full name, so the two weights are separate fonts.
    const bool bold = base.ends_with(kBoldSuffix);
    if (bold) {
        base.remove_suffix(kBoldSuffix.size());
    }
    for (const auto& named : kNamed) {
        if (named.m_Name == base) {
            auto font = std::make_unique<Font>(*this, std::string(name), named.m_Style, named.m_Variant,
                                               named.m_Home, bold);
            // Taken before the move empties the unique_ptr. The Font lives on the heap, so the
            // pointer stays good while the map grows.
            Font* result = font.get();
            m_Fonts.emplace(std::string(name), std::move(font));
            return result;
        }
    }
    return nullptr;
}

Font& FontLibrary::Default() {
    return *Get(kNamed[0].m_Name);
}

Font& FontLibrary::ForLanguage(std::string_view tag, bool bold) {
    std::string name(kNamed[0].m_Name);
    for (const auto& language : kLanguages) {
        if (language.m_Tag == tag) {
            name = language.m_Font;
        }
    }
    if (bold) {
        name += kBoldSuffix;
    }
    return *Get(name);
}

// Only Han follows the variant; Hangul and Kana have fixed indices. A bold serif Han face in the
// TraditionalChinese variant gives "NotoSerifCJK-Bold.ttc" with index 3.
FontLibrary::FaceFile FontLibrary::FileFor(TextScript script, FontStyle style, CjkVariant variant,
                                           bool bold) const {
    const std::string family = style == FontStyle::Serif ? "NotoSerif" : "NotoSans";
    const std::string weight = bold ? "-Bold" : "-Regular";
    switch (script) {
    case TextScript::Thai:
        return {family + "Thai" + weight + ".ttf", 0};
    case TextScript::Devanagari:
        return {family + "Devanagari" + weight + ".ttf", 0};
    case TextScript::Hangul:
        return {family + "CJK" + weight + ".ttc", static_cast<int>(CjkVariant::Korean)};
    case TextScript::Kana:
        return {family + "CJK" + weight + ".ttc", static_cast<int>(CjkVariant::Japanese)};
    case TextScript::Han:
        // The collection holds its faces in the variants' order: JP, KR, SC, TC.
        return {family + "CJK" + weight + ".ttc", static_cast<int>(variant)};
    case TextScript::Latin:
    case TextScript::Common:
    case TextScript::MaxCount:
        break;
    }
    return {family + weight + ".ttf", 0};
}

std::filesystem::path FontLibrary::Locate(const std::string& file) const {
    for (const auto& dir : m_Dirs) {
        // With an error code, a folder that does not exist counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(dir / file, ec)) {
            return dir / file;
        }
    }
    return {};
}

TTF_Font* FontLibrary::OpenFace(TextScript script, FontStyle style, CjkVariant variant, bool bold, int size) {
    if (!m_TtfStarted || size <= 0) {
        return nullptr;
    }
    const FaceFile face = FileFor(script, style, variant, bold);
    // The key is the resolved file, not the script, so requests that end at the same face share
    // it: Kana and Japanese Han both use index 0 of the CJK file.
    const auto key = std::make_tuple(face.m_File, face.m_Index, size);
    if (auto it = m_Faces.find(key); it != m_Faces.end()) {
        return it->second;
    }
    TTF_Font* opened = nullptr;
    const auto path = Locate(face.m_File);
    if (path.empty()) {
        // The lookup inserts false for a new file, so the warning is logged once per file even
        // when several sizes ask for it.
        if (!m_Missing[face.m_File]) {
            m_Missing[face.m_File] = true;
            std::string line = "font file not found: ";
            line += face.m_File;
            Log::Warning(line);
        }
    } else {
        opened = TTF_OpenFontIndex(path.string().c_str(), size, face.m_Index);
    }
    // Null is cached too, so a failed open is not tried again for the same file, index and size.
    m_Faces.emplace(key, opened);
    return opened;
}

std::vector<std::string> FontLibrary::MissingFiles() const {
    std::vector<std::string> files;
    for (const auto& [file, missing] : m_Missing) {
        if (missing) {
            files.push_back(file);
        }
    }
    return files;
}

} // namespace eng
