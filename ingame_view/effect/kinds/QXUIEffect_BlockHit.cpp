/*
 * Shows a hit count until its duration has elapsed, rewriting the label only when the count
 * changes.
 */
#include "ingame_view/effect/kinds/QXUIEffect_BlockHit.h"

#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"

#include <string>

void QXUIEffect_BlockHit::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_DurationTime", m_DurationTime);
    fields("m_Label", m_Label);
}

void QXUIEffect_BlockHit::Awake() {
    // Writes the initial -1, so the label and m_LastCount agree from the start and the comparison
    // in StartAnimation can be relied on.
    ShowCount();
}

void QXUIEffect_BlockHit::StartAnimation(int count) {
    if (count != m_LastCount) {
        m_LastCount = count;
        ShowCount();
    }
}

void QXUIEffect_BlockHit::OnUpdateEffect() {
    HideWhenElapsed(m_DurationTime);
}

void QXUIEffect_BlockHit::ShowCount() {
    if (m_Label) {
        m_Label->SetText(std::to_string(m_LastCount));
    }
}
