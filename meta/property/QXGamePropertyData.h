#pragma once

#include "engine/core/Component.h"

// The tunables object, made from its object template at boot and held by SGT
// under the name "GamePropertyData". The values here are a fresh object's; the
// template's values replace them.
class QXGamePropertyData : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;

    // Space cells kept free around every board cell when the scatter area is laid out.
    int m_BoardInitSpaceRegionAdjustSize = 2;
    // Half width, in space cells, of the window searched for where a dropped tile goes.
    int m_FindSpaceCellCoordHalfRange = 30;
};
