#include "meta/property/QXGamePropertyData.h"

#include "app/single/SGT.h"
#include "engine/templates/Fields.h"

void QXGamePropertyData::SnapSizeInfo::Describe(eng::Fields& fields) {
    fields("BoardWidth", BoardWidth);
    fields("SnapSize", SnapSize);
}

void QXGamePropertyData::Describe(eng::Fields& fields) {
    fields("m_BoardInitSpaceRegionAdjustSize", m_BoardInitSpaceRegionAdjustSize);
    fields("m_FindSpaceCellCoordHalfRange", m_FindSpaceCellCoordHalfRange);
    fields("m_SnapSizeInfoList", m_SnapSizeInfoList);
    fields("m_CellBGColorForFindMatchBlockList", m_CellBGColorForFindMatchBlockList);
    fields("m_SoundNextPlayDelayTime", m_SoundNextPlayDelayTime);
    fields("m_DebugDisableSound", m_DebugDisableSound);
    fields("m_BlockRotateTweenDuration", m_BlockRotateTweenDuration);
    fields("m_BlockIdleAnimationStartTime", m_BlockIdleAnimationStartTime);
    fields("m_GameResultFireworksTotalDuration", m_GameResultFireworksTotalDuration);
    fields("m_GameResultFireworksShowRate", m_GameResultFireworksShowRate);
    fields("m_GameResultFireworksPositionRange", m_GameResultFireworksPositionRange);
}

const QXGamePropertyData& QXGamePropertyData::GetOrDefault() {
    if (const QXGamePropertyData* loaded = Module::SGT<QXGamePropertyData>::Instance()) {
        return *loaded;
    }
    static const QXGamePropertyData defaults;
    return defaults;
}
