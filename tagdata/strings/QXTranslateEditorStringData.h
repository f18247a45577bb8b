/*
 * Holds the texts of all languages side by side, with one current language that decides what Value
 * reads and SetValue writes. The English text doubles as the key, whichever language is current.
 */
#pragma once

#include "tagdata/strings/QXStringData.h"
#include "tagdata/strings/TranslateType.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace QXTag {

// The editor entry: a text per language, kept in the order they were added.
class QXTranslateEditorStringData : public QXStringData {
public:
    using Texts = std::vector<std::pair<TranslateType, std::string>>;

    explicit QXTranslateEditorStringData(TranslateType language);

    // BuildText of the manager stores the entry's id here.
    uint32_t UID = 0;

    std::string Value() const override;
    void SetValue(std::string value) override { SetText(m_Language, std::move(value)); }
    // Removes the slots, not just their texts, so Value then returns the marker.
    void Clear() override { m_Texts.clear(); }

    std::string Key() const;
    void SetText(TranslateType language, std::string text);
    const std::string& GetText(TranslateType language);
    const Texts& GetTexts() const { return m_Texts; }
    size_t GetTextCount() const { return m_Texts.size(); }
    void SetLanguage(TranslateType language) { m_Language = language; }

private:
    const std::string* Find(TranslateType language) const;

    Texts m_Texts;
    TranslateType m_Language;
};

} // namespace QXTag
