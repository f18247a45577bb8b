/*
 * Keeps the texts as a list of language and text pairs, searched from the front. The constructor
 * makes an empty slot per language, so the fallbacks for a missing slot matter after Clear or for
 * a value outside the enum.
 */
#include "tagdata/strings/QXTranslateEditorStringData.h"

#include "tagdata/strings/QXStringManager.h"

namespace QXTag {

QXTranslateEditorStringData::QXTranslateEditorStringData(TranslateType language)
    : QXStringData(QXStringType::EditorTranslate), m_Language(language) {
    for (int i = 0; i < static_cast<int>(TranslateType::Max_Count); ++i) {
        m_Texts.emplace_back(static_cast<TranslateType>(i), std::string());
    }
}

const std::string* QXTranslateEditorStringData::Find(TranslateType language) const {
    for (const auto& [lang, text] : m_Texts) {
        if (lang == language) {
            return &text;
        }
    }
    return nullptr;
}

std::string QXTranslateEditorStringData::Value() const {
    const std::string* text = Find(m_Language);
    // A missing slot gives the marker, while a slot with no text gives an empty string.
    return text ? *text : std::string(QXStringManager::EmptyString);
}

std::string QXTranslateEditorStringData::Key() const {
    const std::string* text = Find(TranslateType::ENG);
    return text ? *text : std::string(QXStringManager::EmptyString);
}

void QXTranslateEditorStringData::SetText(TranslateType language, std::string text) {
    for (auto& [lang, existing] : m_Texts) {
        if (lang == language) {
            existing = std::move(text);
            return;
        }
    }
    m_Texts.emplace_back(language, std::move(text));
}

// Not const, because a missing language gets an empty slot. The returned reference lasts until the
// list grows or is cleared.
const std::string& QXTranslateEditorStringData::GetText(TranslateType language) {
    for (auto& [lang, text] : m_Texts) {
        if (lang == language) {
            return text;
        }
    }
    m_Texts.emplace_back(language, std::string());
    return m_Texts.back().second;
}

} // namespace QXTag
