/*
 * Maps the safe content height linearly onto a uniform scale on every update, holding the end
 * values outside the range. It needs a live UI root and otherwise leaves the scale as it is.
 */
#include "ui/screen/QXUIScaleAdjustInResolution.h"

#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ui/root/QXUIRoot.h"
#include "ui/screen/QXSafeRect.h"

#include <algorithm>

void QXUIScaleAdjustInResolution::Describe(eng::Fields& fields) {
    fields("m_MinScaleHeight", m_MinScaleHeight);
    fields("m_MaxScaleHeight", m_MaxScaleHeight);
    fields("m_MinScale", m_MinScale);
    fields("m_MaxScale", m_MaxScale);
}

void QXUIScaleAdjustInResolution::UpdateScale() {
    if (QXUIRoot::Get() == nullptr) {
        return;
    }
    const float span = static_cast<float>(m_MaxScaleHeight - m_MinScaleHeight);
    const float above = static_cast<float>(QXSafeRect::GetSafeContentHeight() - m_MinScaleHeight);
    // Equal heights would divide by zero: the step then sits at the minimum height.
    const float t = span > 0.0f ? std::clamp(above / span, 0.0f, 1.0f) : (above >= 0.0f ? 1.0f : 0.0f);
    // With the default fields, a safe height of 1330 gives t = 0.5 and a scale of 0.7.
    const float scale = m_MinScale + (m_MaxScale - m_MinScale) * t;
    GetTransform().SetLocalScale(glm::vec3(scale));
}
