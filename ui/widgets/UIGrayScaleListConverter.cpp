/*
 * Awake gathers the sprites and hands them one shared look; Update watches the single m_Intensity
 * for all of them.
 */
#include "ui/widgets/UIGrayScaleListConverter.h"

#include "app/single/utils/QXComponent.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

void UIGrayScaleListConverter::Describe(eng::Fields& fields) {
    fields("m_Intensity", m_Intensity);
}

void UIGrayScaleListConverter::Awake() {
    std::vector<tk::Sprite*> found;
    Module::Utils::QXComponent::CollectInChildren(&GetObject(), found);
    m_Sprites.assign(found.begin(), found.end());
    if (!m_Sprites.empty()) {
        m_Look.Make(m_Intensity, m_Sprites);
    }
}

void UIGrayScaleListConverter::Update() {
    if (m_Sprites.empty() || !m_Look.Made()) {
        return;
    }
    // One Apply reaches the whole group because the sprites share one material; an intensity of
    // -0.2 is stored back as 0 first.
    if (m_Look.Differs(m_Intensity)) {
        m_Look.Apply(m_Intensity);
    }
}
