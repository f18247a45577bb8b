/*
 * Gives one sprite its gray-scale look in Awake, then has Update pass on later changes of
 * m_Intensity.
 */
#include "ui/widgets/UIGrayScaleConverter.h"

#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

void UIGrayScaleConverter::Describe(eng::Fields& fields) {
    fields("m_Sprite", m_Sprite);
    fields("m_Intensity", m_Intensity);
}

void UIGrayScaleConverter::Awake() {
    if (m_Sprite) {
        m_Look.Make(m_Intensity, {m_Sprite});
    }
}

void UIGrayScaleConverter::Update() {
    if (!m_Sprite || !m_Look.Made()) {
        return;
    }
    // Differs also clamps m_Intensity itself, so 1.7 becomes 1.0 before Apply.
    if (m_Look.Differs(m_Intensity) && m_Sprite->GetPanel() != nullptr) {
        m_Look.Apply(m_Intensity);
    }
}
