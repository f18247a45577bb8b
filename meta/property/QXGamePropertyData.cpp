/*
 * Binds the tunables to their field names, clones the template object and gives readers the loaded
 * values or a fallback. Create makes the clone, and Describe ties each stored name to a member,
 * with SnapSizeInfo describing its own rows. InitDebugInfo then sets the debug members to fixed
 * values, so it has to run after the template's values are in. Readers use GetOrDefault, which
 * asks SGT on each call.
 */
#include "meta/property/QXGamePropertyData.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/single/SGT.h"
#include "engine/templates/Fields.h"

// Describes one row of m_SnapSizeInfoList; a new row member needs its own line here.
void QXGamePropertyValues::SnapSizeInfo::Describe(eng::Fields& fields) {
    fields("BoardWidth", BoardWidth);
    fields("SnapSize", SnapSize);
}

// The switches that only a run sets by hand (the deep UI log, the step-down
// debug modes, the editor's error text) are left out: they always start off.
void QXGamePropertyData::Describe(eng::Fields& fields) {
    // The name is plain text that the compiler cannot check against the member, so renaming a
    // member leaves its field name as it was. A member added to QXGamePropertyValues without a
    // line in this list keeps its header value when a template is loaded, though CopyFrom still
    // copies it.
    fields("m_DebugDisableSound", m_DebugDisableSound);
    fields("m_DebugDisableEffect", m_DebugDisableEffect);
    fields("m_DebugDisableDestroyEffect", m_DebugDisableDestroyEffect);
    fields("m_DebugShowFulldownNumber", m_DebugShowFulldownNumber);
    fields("m_DebugProfilerMode", m_DebugProfilerMode);
    fields("m_DebugSpaceCellMode", m_DebugSpaceCellMode);
    fields("m_DebugUseCheatKeyDestroyBlock", m_DebugUseCheatKeyDestroyBlock);
    fields("m_DebugShowSoundLog", m_DebugShowSoundLog);
    // The described text lasts only until InitDebugInfo, which puts a fixed one in its place.
    fields("m_TestAccountID", m_TestAccountID);
    fields("m_ShowLevelTestLog", m_ShowLevelTestLog);
    fields("m_ShowFulldownLog", m_ShowFulldownLog);
    // This is a size and not a switch: InitDebugInfo leaves it alone, so the described number
    // stays in force.
    fields("m_DebugMatchCellCoordSpriteSize", m_DebugMatchCellCoordSpriteSize);
    fields("m_ShowFindMatchCustomColor", m_ShowFindMatchCustomColor);
    fields("m_ShowFindMatchCountLabel", m_ShowFindMatchCountLabel);
    fields("m_ShowFindMatchReUpdate", m_ShowFindMatchReUpdate);
    fields("m_BoardInitSpaceRegionAdjustSize", m_BoardInitSpaceRegionAdjustSize);
    fields("m_FindSpaceCellCoordHalfRange", m_FindSpaceCellCoordHalfRange);
    fields("m_BlockDragMoveTweenDuration", m_BlockDragMoveTweenDuration);
    fields("m_BlockRotateAngleInSpaceBoard", m_BlockRotateAngleInSpaceBoard);
    fields("m_BlockRotateTweenDuration", m_BlockRotateTweenDuration);
    fields("m_IngameCellDragColor", m_IngameCellDragColor);
    fields("m_IngameBorderSpriteAlpha", m_IngameBorderSpriteAlpha);
    fields("m_IngameWaterShadowLocapPos", m_IngameWaterShadowLocapPos);
    fields("m_IngameWaterShadowLocapPos_Space", m_IngameWaterShadowLocapPos_Space);
    fields("m_IngameCellDecoShadowLocalPos", m_IngameCellDecoShadowLocalPos);
    fields("m_IngameWaterShadowColor", m_IngameWaterShadowColor);
    fields("m_IngameWaterShadowColorSpace", m_IngameWaterShadowColorSpace);
    fields("m_IngameCellDecoShadowColor", m_IngameCellDecoShadowColor);
    fields("m_WaterColor", m_WaterColor);
    fields("m_WaterFactor", m_WaterFactor);
    fields("m_WaterMoveDirection1", m_WaterMoveDirection1);
    fields("m_WaterMoveDirectionScalar1", m_WaterMoveDirectionScalar1);
    // Curves are bound through their key list and not as Curve objects; the other curves below
    // follow the same form.
    fields("m_WaterMoveCurve1", m_WaterMoveCurve1.Keys());
    fields("m_WaterMoveDuration1", m_WaterMoveDuration1);
    fields("m_WaterTextureAlpha1", m_WaterTextureAlpha1);
    fields("m_WaterMoveDirection2", m_WaterMoveDirection2);
    fields("m_WaterMoveDirectionScalar2", m_WaterMoveDirectionScalar2);
    fields("m_WaterMoveCurve2", m_WaterMoveCurve2.Keys());
    fields("m_WaterMoveDuration2", m_WaterMoveDuration2);
    fields("m_WaterMoveDelay2", m_WaterMoveDelay2);
    fields("m_WaterTextureAlpha2", m_WaterTextureAlpha2);
    fields("m_BlockSpriteColorByPin", m_BlockSpriteColorByPin);
    fields("m_MyParkMinScale", m_MyParkMinScale);
    fields("m_MyParkMaxScale", m_MyParkMaxScale);
    fields("m_MyParkZoomInOutFactor", m_MyParkZoomInOutFactor);
    fields("m_MyParkTileDragStartTime", m_MyParkTileDragStartTime);
    fields("m_fMakeMoveObjectPerTile", m_fMakeMoveObjectPerTile);
    fields("m_MakeMoveObjectInitTimeSec", m_MakeMoveObjectInitTimeSec);
    fields("m_MakeMoveObjectMinusTimeFactor", m_MakeMoveObjectMinusTimeFactor);
    // The min and max pairs are bound one by one with no comparison, so keeping each min at or
    // below its max is up to the template.
    fields("m_MinMoveObjectMoveTime", m_MinMoveObjectMoveTime);
    fields("m_MaxMoveObjectMoveTime", m_MaxMoveObjectMoveTime);
    fields("m_MinMoveObjectMoveSpeed", m_MinMoveObjectMoveSpeed);
    fields("m_MaxMoveObjectMoveSpeed", m_MaxMoveObjectMoveSpeed);
    fields("m_MinMoveObjectMoveSpeedAnimFrameRate", m_MinMoveObjectMoveSpeedAnimFrameRate);
    fields("m_ShowMoveObjectAlphaDuration", m_ShowMoveObjectAlphaDuration);
    fields("m_ShowMoveObjectAlphaCurve", m_ShowMoveObjectAlphaCurve.Keys());
    fields("m_HideMoveObjectAlphaDuration", m_HideMoveObjectAlphaDuration);
    fields("m_HideMoveObjectAlphaCurve", m_HideMoveObjectAlphaCurve.Keys());
    fields("m_ShowReslutUIDelayTime", m_ShowReslutUIDelayTime);
    fields("m_PinHideAlphaDuration", m_PinHideAlphaDuration);
    fields("m_TileMoveObjectBalloonShowRate", m_TileMoveObjectBalloonShowRate);
    fields("m_TileMoveObjectBalloonShowRateMyPark", m_TileMoveObjectBalloonShowRateMyPark);
    fields("m_TileMoveObjectBalloonDuration", m_TileMoveObjectBalloonDuration);
    fields("m_TileMoveObjectBalloonAnimCurve", m_TileMoveObjectBalloonAnimCurve.Keys());
    fields("m_PinHideAlphaCurve", m_PinHideAlphaCurve.Keys());
    fields("m_SwimHumanLocalPosOffset", m_SwimHumanLocalPosOffset);
    fields("m_GameResultFireworksShowRate", m_GameResultFireworksShowRate);
    fields("m_GameResultFireworksTotalDuration", m_GameResultFireworksTotalDuration);
    fields("m_GameResultFireworksPositionRange", m_GameResultFireworksPositionRange);
    // These three curves start as tk::Curve::Linear(), unlike the others, which are
    // default-constructed. An object without template values thus still has linear ones here.
    fields("m_UserLikesDirectScaleAnim", m_UserLikesDirectScaleAnim.Keys());
    fields("m_UserLikesDirectMoveAnim", m_UserLikesDirectMoveAnim.Keys());
    fields("m_UserLikesDirectAlphaAnim", m_UserLikesDirectAlphaAnim.Keys());
    fields("m_UserLikesDirectDuration", m_UserLikesDirectDuration);
    fields("m_UserLikesDirectCurveFactor", m_UserLikesDirectCurveFactor);
    // Row order matters because the first row wide enough wins. With widths 8 and 12 in that
    // order, a board 10 cells wide takes the second row; with 12 first, the row for 8 would never
    // be reached.
    fields("m_SnapSizeInfoList", m_SnapSizeInfoList);
    fields("m_BlockIdleAnimationStartTime", m_BlockIdleAnimationStartTime);
    fields("m_HintBlockAlpha", m_HintBlockAlpha);
    fields("m_CellBGColor", m_CellBGColor);
    fields("m_CellBGColorForFindMatchBlockList", m_CellBGColorForFindMatchBlockList);
    fields("m_CommonBezierMoveTimeAnim", m_CommonBezierMoveTimeAnim.Keys());
    fields("m_CommonBezierMoveScaleAnim", m_CommonBezierMoveScaleAnim.Keys());
    fields("m_CommonBezierRotationAnim", m_CommonBezierRotationAnim.Keys());
    fields("m_CommonBezierMoveCurveFactor", m_CommonBezierMoveCurveFactor);
    fields("m_CommonBezierMoveDuration", m_CommonBezierMoveDuration);
    fields("m_SoundNextPlayDelayTime", m_SoundNextPlayDelayTime);
    fields("m_FontCacheContainer", m_FontCacheContainer);
}

// The debug switches are not reset here, so a new clone can carry the template's until
// InitDebugInfo runs.
QXGamePropertyData* QXGamePropertyData::Create() {
    return QXPrefabComponent::InstantiateResource<QXGamePropertyData>(TemplatePath);
}

// Callers get a valid reference whether or not an object is loaded. One taken before loading keeps
// pointing at the fallback, so fetch it again rather than store it.
const QXGamePropertyData& QXGamePropertyData::GetOrDefault() {
    if (const QXGamePropertyData* loaded = Module::SGT<QXGamePropertyData>::Instance()) {
        return *loaded;
    }
    // Built the first time no object is loaded, from the header's initial values alone:
    // m_WaterFactor is 0.35 and m_SnapSizeInfoList is empty. InitDebugInfo does not run on it, so
    // m_TestAccountID is empty too.
    static const QXGamePropertyData defaults;
    return defaults;
}

// Asks SGT directly, so with nothing loaded the answer is false without building the fallback
// object.
bool QXGamePropertyData::GetDebugUIDeepLogMode() {
    const QXGamePropertyData* loaded = Module::SGT<QXGamePropertyData>::Instance();
    return loaded != nullptr && loaded->m_DebugUIDeepLogMode;
}

void QXGamePropertyData::InitDebugInfo() {
    m_DebugDisableSound = false;
    m_DebugDisableEffect = false;
    m_DebugDisableDestroyEffect = false;
    m_DebugShowFulldownNumber = false;
    m_DebugProfilerMode = false;
    m_DebugSpaceCellMode = false;
    // This switch and the two step-down modes below have no field in Describe. Resetting them
    // still matters for an object where they were set by hand or brought in by CopyFrom.
    m_DebugUIDeepLogMode = false;
    m_RenderBlockFullStepDownDebugMode = false;
    m_RenderBlockFullStepDownDebugModeUseOriginalTurn = false;
    m_DebugUseCheatKeyDestroyBlock = false;
    m_DebugShowSoundLog = false;
    m_TestAccountID = "TestAccID3";
    m_ShowLevelTestLog = false;
    m_ShowFulldownLog = false;
    // Reset here means the header's initial value, not off: this flag and the count label go back
    // to true.
    m_ShowFindMatchCustomColor = true;
    m_ShowFindMatchCountLabel = true;
    m_ShowFindMatchReUpdate = false;
}

// The cast limits the assignment to the QXGamePropertyValues part, so this object's own Component
// state is untouched. Members that Describe leaves out, such as m_StageEditorErrorString, are
// copied as well.
void QXGamePropertyData::CopyFrom(const QXGamePropertyData& other) {
    static_cast<QXGamePropertyValues&>(*this) = other;
}
