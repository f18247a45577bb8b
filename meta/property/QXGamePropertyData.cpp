#include "meta/property/QXGamePropertyData.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"

VORLA_COMPONENT(QXGamePropertyData);

void QXGamePropertyData::Describe(eng::Fields& fields) {
    fields("m_BoardInitSpaceRegionAdjustSize", m_BoardInitSpaceRegionAdjustSize);
    fields("m_FindSpaceCellCoordHalfRange", m_FindSpaceCellCoordHalfRange);
}
