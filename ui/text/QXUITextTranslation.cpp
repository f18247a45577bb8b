#include "ui/text/QXUITextTranslation.h"

#include "app/text/QXTextLookup.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "platform/system/QXSystemInfo.h"
#include "toolkit/widgets/Label.h"

#include <optional>

VORLA_COMPONENT(QXUITextTranslation);

void QXUITextTranslation::Describe(eng::Fields& fields) {
    // Text ids are written as plain numbers in templates.
    int id = static_cast<int>(m_TranslationUID);
    fields("m_TranslationUID", id);
    m_TranslationUID = static_cast<std::uint32_t>(id);
    fields("m_UpdateAtEnable", m_UpdateAtEnable);
}

void QXUITextTranslation::Awake() {
    UpdateText();
}

void QXUITextTranslation::OnEnable() {
    if (m_UpdateAtEnable || m_Language != QXSystemInfo::GetTranslateType()) {
        UpdateText();
    }
}

void QXUITextTranslation::TranslationUID(std::uint32_t id) {
    m_TranslationUID = id;
    UpdateText();
}

void QXUITextTranslation::UpdateText() {
    if (!m_LabelLooked) {
        m_LabelLooked = true;
        m_Label = eng::Ref<tk::Label>(GetComponent<tk::Label>());
    }
    if (m_TranslationUID == 0) {
        m_TranslationValue.clear();
        if (m_Label) {
            m_Label->SetText("");
        }
    } else if (m_Label) {
        if (std::optional<std::string> text = QXTextLookup::GetText(m_TranslationUID)) {
            m_TranslationValue = *text;
            m_Label->SetText(std::move(*text));
        }
    }
    m_Language = QXSystemInfo::GetTranslateType();
}
