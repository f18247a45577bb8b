#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tagdata/strings/TranslateType.h"

#include <cstdint>
#include <string>

namespace tk {
class Label;
}

// A label that shows a text of the data set by its id, in the display
// language, and follows a change of language when it is shown again.
class QXUITextTranslation : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override { UpdateText(); }
    void OnEnable() override;

    std::uint32_t TranslationUID() const { return m_TranslationUID; }
    void SetTranslationUID(std::uint32_t id);
    const std::string& TranslationValue() const { return m_TranslationValue; }
    void UpdateText();

private:
    std::uint32_t m_TranslationUID = 0;
    bool m_UpdateAtEnable = false;

    eng::Ref<tk::Label> m_Label;
    bool m_LabelLooked = false;
    std::string m_TranslationValue;
    QXTag::TranslateType m_Language = QXTag::TranslateType::Max_Count;
};
