/*
 * Writes the count into the label when started, then on each update lets the base hide the effect
 * once the templated duration has elapsed. Without a label, only the timing remains.
 */
#include "ingame_view/effect/kinds/QXUIEffect_BlockDecTurnCount.h"

#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"

#include <string>

void QXUIEffect_BlockDecTurnCount::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_DurationTime", m_DurationTime);
    fields("m_Label", m_Label);
}

void QXUIEffect_BlockDecTurnCount::StartAnimation(int count) {
    if (m_Label) {
        m_Label->SetText(std::to_string(count));
    }
}

void QXUIEffect_BlockDecTurnCount::OnUpdateEffect() {
    HideWhenElapsed(m_DurationTime);
}
