#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tagdata/strings/TranslateType.h"

#include <cstdint>
#include <string>

namespace tk {
class Label;
}

// Shows the text of a string id on the label of its object, in the display
// language, and fetches it again when enabled after a language change.
class QXUITextTranslation : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    std::uint32_t TranslationUID() const { return m_TranslationUID; }
    void TranslationUID(std::uint32_t id);
    // The text last applied.
    const std::string& TranslationValue() const { return m_TranslationValue; }
    // Id 0 empties the label; an id without text leaves it as it was.
    void UpdateText();

private:
    std::uint32_t m_TranslationUID = 0;
    bool m_UpdateAtEnable = false;
    eng::Ref<tk::Label> m_Label;
    bool m_LabelLooked = false;
    std::string m_TranslationValue;
    QXTag::TranslateType m_Language = QXTag::TranslateType::Max_Count;
};
