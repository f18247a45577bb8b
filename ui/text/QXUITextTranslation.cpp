/*
 * Looks up a text by its numeric id and puts it on the label of the same object. Waking, a new id
 * and, when due, enabling all lead to UpdateText, which also records the language it worked in, so
 * OnEnable can tell whether the text is out of date.
 */
#include "ui/text/QXUITextTranslation.h"

#include "app/text/QXTextLookup.h"
#include "engine/templates/Fields.h"
#include "platform/system/QXSystemInfo.h"
#include "toolkit/widgets/Label.h"

#include <cmath>

void QXUITextTranslation::Describe(eng::Fields& fields) {
    // Text ids span the whole unsigned 32-bit range; a double holds them all.
    double id = static_cast<double>(m_TranslationUID);
    fields("m_TranslationUID", id);
    // The range is tested before the cast, because converting a double outside it is undefined;
    // -1, 2.5 and NaN become 0, the id for no text.
    const bool valid = id >= 0.0 && id <= 4294967295.0 && std::floor(id) == id;
    m_TranslationUID = valid ? static_cast<std::uint32_t>(id) : 0;
    fields("m_UpdateAtEnable", m_UpdateAtEnable);
}

void QXUITextTranslation::OnEnable() {
    if (m_UpdateAtEnable || m_Language != QXSystemInfo::TranslateType()) {
        UpdateText();
    }
}

void QXUITextTranslation::SetTranslationUID(std::uint32_t id) {
    m_TranslationUID = id;
    UpdateText();
}

void QXUITextTranslation::UpdateText() {
    if (!m_LabelLooked) {
        m_LabelLooked = true;
        m_Label = GetComponent<tk::Label>();
    }
    if (m_TranslationUID == 0) {
        m_TranslationValue.clear();
        if (m_Label) {
            m_Label->SetText("");
        }
    } else if (m_Label) {
        // An id without a text leaves the label and the stored value as they were.
        if (std::optional<std::string> text = QXTextLookup::GetText(m_TranslationUID); text.has_value()) {
            m_TranslationValue = std::move(*text);
            m_Label->SetText(m_TranslationValue);
        }
    }
    m_Language = QXSystemInfo::TranslateType();
}
