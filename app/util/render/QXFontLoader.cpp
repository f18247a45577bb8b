/*
 * Changes the font inside two shared font objects, so labels that name them follow the language
 * without being touched. Both apply paths end in SetDynamicFont, but they are separate: applying
 * the language font leaves the number font as it was, so a language change needs both calls.
 */
#include "app/util/render/QXFontLoader.h"

#include "platform/system/QXSystemInfo.h"
#include "toolkit/render/UIFont.h"
#include "toolkit/render/UIFonts.h"

namespace {

void SetDynamicFont(std::string_view target, std::string_view source) {
    tk::UIFont* font = tk::UIFonts::Find(target);
    const tk::UIFont* from = tk::UIFonts::Find(source);
    // Both objects must be found; otherwise the target keeps its present font.
    if (font != nullptr && from != nullptr) {
        font->SetDynamicFont(from->DynamicFont());
    }
}

} // namespace

void QXFontLoader::ApplyLanguageFont() {
    // The language is read at the time of the call, so call again after it changes.
    ApplyLanguageFont(QXSystemInfo::GetTranslateType());
}

void QXFontLoader::ApplyLanguageFont(QXTag::TranslateType language) {
    SetDynamicFont(CommonUIFontPath, GetFont(language));
}

std::string_view QXFontLoader::GetFont(QXTag::TranslateType language) {
    switch (language) {
    case QXTag::TranslateType::KOR:
    case QXTag::TranslateType::ENG:
        return "Font/CookieRun Bold";
    // Han is drawn in each country's own forms, so each language has its own face.
    case QXTag::TranslateType::JPN:
        return "Font/NotoSansJP-Bold";
    case QXTag::TranslateType::ZH_HANS:
        return "Font/NotoSansSC-Bold";
    case QXTag::TranslateType::ZH_HANT:
        return "Font/NotoSansTC-Bold";
    case QXTag::TranslateType::IT:
    case QXTag::TranslateType::ID:
        return "Font/Calistoga-Regular";
    case QXTag::TranslateType::TH:
        return "Font/NotoSerifThai-Bold";
    // A language without its own case still gets a font.
    default:
        return "Font/NotoSans-Bold";
    }
}

void QXFontLoader::ApplyNumberFont(QXTag::TranslateType language) {
    // Thai numbers use the same face as Thai text; every other language shares one number font,
    // whatever GetFont returns for it.
    SetDynamicFont(NumberFontPath,
                   language == QXTag::TranslateType::TH ? "Font/NotoSerifThai-Bold" : "Font/CookieRun Bold");
}
