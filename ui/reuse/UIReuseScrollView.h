#pragma once

#include "toolkit/layout/ScrollView.h"

#include <glm/glm.hpp>

// A scroll view whose content extent is told by its grid rather than measured
// from the cells, which only ever cover the visible part of the list.
class UIReuseScrollView : public tk::ScrollView {
public:
    glm::vec4 Bounds() const override { return m_Bounds; }
    void SetBounds(const glm::vec4& bounds) { m_Bounds = bounds; }

private:
    glm::vec4 m_Bounds{0.0f};
};
