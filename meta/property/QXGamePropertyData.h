#pragma once

#include "engine/core/Component.h"
#include "toolkit/tween/Curve.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

// Every value of the tunables object, apart from the component itself so that
// one assignment copies them all.
struct QXGamePropertyValues {
    // A board at most this many cells wide is laid out with this snap size.
    struct SnapSizeInfo {
        int BoardWidth = 0;
        int SnapSize = 0;

        void Describe(eng::Fields& fields);
    };

    bool m_DebugDisableSound = false;
    bool m_DebugDisableEffect = false;
    bool m_DebugDisableDestroyEffect = false;
    bool m_DebugShowFulldownNumber = false;
    bool m_DebugProfilerMode = false;
    bool m_DebugSpaceCellMode = false;
    // Not kept in the template: a run turns it on by hand.
    bool m_DebugUIDeepLogMode = false;
    bool m_RenderBlockFullStepDownDebugMode = false;
    bool m_RenderBlockFullStepDownDebugModeUseOriginalTurn = false;
    bool m_DebugUseCheatKeyDestroyBlock = false;
    bool m_DebugShowSoundLog = false;
    // Suffix of the editor cloud save's substitute keys.
    std::string m_TestAccountID;
    bool m_ShowLevelTestLog = false;
    bool m_ShowFulldownLog = false;
    int m_DebugMatchCellCoordSpriteSize = 30;
    bool m_ShowFindMatchCustomColor = true;
    bool m_ShowFindMatchCountLabel = true;
    bool m_ShowFindMatchReUpdate = false;
    std::string m_StageEditorErrorString;

    // Space cells kept free around every board cell when the scatter area is laid out.
    int m_BoardInitSpaceRegionAdjustSize = 2;
    // Half width, in space cells, of the window searched for where a dropped tile goes.
    int m_FindSpaceCellCoordHalfRange = 30;

    float m_BlockDragMoveTweenDuration = 0.2f;
    // A tile lying in the scatter area is tilted by up to this many degrees either way.
    float m_BlockRotateAngleInSpaceBoard = 5.0f;
    float m_BlockRotateTweenDuration = 0.1f;
    glm::vec4 m_IngameCellDragColor{1.0f, 0.0f, 0.0f, 1.0f};
    float m_IngameBorderSpriteAlpha = 0.0f;
    glm::vec3 m_IngameWaterShadowLocapPos{0.0f};
    glm::vec3 m_IngameWaterShadowLocapPos_Space{0.0f};
    glm::vec3 m_IngameCellDecoShadowLocalPos{0.0f};
    glm::vec4 m_IngameWaterShadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 m_IngameWaterShadowColorSpace{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 m_IngameCellDecoShadowColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The tile material's water look.
    glm::vec4 m_WaterColor{0.16470589f, 0.7764706f, 0.99215686f, 1.0f};
    float m_WaterFactor = 0.35f;
    glm::vec3 m_WaterMoveDirection1{0.0f};
    float m_WaterMoveDirectionScalar1 = 0.0f;
    tk::Curve m_WaterMoveCurve1;
    float m_WaterMoveDuration1 = 0.0f;
    float m_WaterTextureAlpha1 = 0.0f;
    glm::vec3 m_WaterMoveDirection2{0.0f};
    float m_WaterMoveDirectionScalar2 = 0.0f;
    tk::Curve m_WaterMoveCurve2;
    float m_WaterMoveDuration2 = 0.0f;
    float m_WaterMoveDelay2 = 0.0f;
    float m_WaterTextureAlpha2 = 0.0f;
    glm::vec4 m_BlockSpriteColorByPin{0.003921569f, 0.004484305f, 0.0046948357f, 1.0f};

    float m_MyParkMinScale = 1.0f;
    float m_MyParkMaxScale = 2.5f;
    float m_MyParkZoomInOutFactor = 1.0f;
    float m_MyParkTileDragStartTime = 0.1f;

    // Tile walkers after a solved stage.
    float m_fMakeMoveObjectPerTile = 3.5f;
    float m_MakeMoveObjectInitTimeSec = 0.3f;
    float m_MakeMoveObjectMinusTimeFactor = 0.9f;
    float m_MinMoveObjectMoveTime = 5.0f;
    float m_MaxMoveObjectMoveTime = 10.0f;
    float m_MinMoveObjectMoveSpeed = 2.0f;
    float m_MaxMoveObjectMoveSpeed = 5.0f;
    int m_MinMoveObjectMoveSpeedAnimFrameRate = 4;
    float m_ShowMoveObjectAlphaDuration = 0.2f;
    tk::Curve m_ShowMoveObjectAlphaCurve;
    float m_HideMoveObjectAlphaDuration = 0.5f;
    tk::Curve m_HideMoveObjectAlphaCurve;

    float m_ShowReslutUIDelayTime = 5.0f;
    float m_PinHideAlphaDuration = 0.2f;
    float m_TileMoveObjectBalloonShowRate = 0.2f;
    float m_TileMoveObjectBalloonShowRateMyPark = 0.2f;
    float m_TileMoveObjectBalloonDuration = 3.0f;
    tk::Curve m_TileMoveObjectBalloonAnimCurve;
    tk::Curve m_PinHideAlphaCurve;
    glm::vec3 m_SwimHumanLocalPosOffset{0.0f, 22.0f, 0.0f};

    // Chance per frame that one more firework goes off.
    float m_GameResultFireworksShowRate = 0.05f;
    float m_GameResultFireworksTotalDuration = 10.0f;
    // Share of the content width and height that fireworks spread over.
    float m_GameResultFireworksPositionRange = 0.8f;

    tk::Curve m_UserLikesDirectScaleAnim = tk::Curve::Linear();
    tk::Curve m_UserLikesDirectMoveAnim = tk::Curve::Linear();
    tk::Curve m_UserLikesDirectAlphaAnim = tk::Curve::Linear();
    float m_UserLikesDirectDuration = 0.4f;
    float m_UserLikesDirectCurveFactor = 0.4f;

    // Walked in order by stages that keep the default snap size; the first row
    // wide enough wins, so narrow boards get larger tiles.
    std::vector<SnapSizeInfo> m_SnapSizeInfoList;
    // Seconds a tile view rests before it goes idle.
    float m_BlockIdleAnimationStartTime = 2.0f;
    float m_HintBlockAlpha = 0.6f;
    glm::vec4 m_CellBGColor{1.0f};
    // Cell colours by group on the developer's match-search display.
    std::vector<glm::vec4> m_CellBGColorForFindMatchBlockList;

    // The skill icon's curved flight.
    tk::Curve m_CommonBezierMoveTimeAnim;
    tk::Curve m_CommonBezierMoveScaleAnim;
    tk::Curve m_CommonBezierRotationAnim;
    float m_CommonBezierMoveCurveFactor = 0.0f;
    float m_CommonBezierMoveDuration = 0.0f;

    // Shortest gap, in game seconds, before the same tile sound plays again.
    float m_SoundNextPlayDelayTime = 0.12f;
    // Fonts the template keeps loaded, by name.
    std::vector<std::string> m_FontCacheContainer;
};

// The tunables object, made from its object template at boot and held by SGT
// under the name "GamePropertyData". The values here are a fresh object's; the
// template's values replace them.
class QXGamePropertyData : public eng::Component, public QXGamePropertyValues {
public:
    static constexpr const char* TemplatePath = "Prefab/Common/GamePropertyData";
    static constexpr const char* InstanceName = "GamePropertyData";

    void Describe(eng::Fields& fields) override;

    // Clones the template; none when it does not load or holds no properties.
    static QXGamePropertyData* Create();
    // The loaded object, or a fresh object's values while none is loaded
    // (tests, tools).
    static const QXGamePropertyData& GetOrDefault();
    static bool GetDebugUIDeepLogMode();

    // A shipped template may carry an editor's debug switches: every run starts
    // with them off.
    void InitDebugInfo();
    void CopyFrom(const QXGamePropertyData& other);
};
