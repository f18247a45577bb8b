/*
 * Writes a factor to a label as a percentage.
 */
#include "ingame_view/hud/widgets/QXUIIngameDamageFactor.h"

#include "app/text/QXTextFormat.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"

void QXUIIngameDamageFactor::Describe(eng::Fields& fields) {
    fields("m_DamageFactorLabel", m_DamageFactorLabel);
}

void QXUIIngameDamageFactor::Set(float factor) {
    if (m_DamageFactorLabel) {
        // Scaled before the cast: 1.25 gives 125%, while casting first would give 100%.
        m_DamageFactorLabel->SetText(QXTextFormat::Format("{0}%", static_cast<int>(factor * 100.0f)));
    }
}
