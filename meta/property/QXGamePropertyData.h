#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <vector>

// The tunables object, made from its object template at boot and held by SGT
// under the name "GamePropertyData". The values here are a fresh object's; the
// template's values replace them.
class QXGamePropertyData : public eng::Component {
public:
    // A board at most this many cells wide is laid out with this snap size.
    struct SnapSizeInfo {
        int BoardWidth = 0;
        int SnapSize = 0;

        void Describe(eng::Fields& fields);
    };

    void Describe(eng::Fields& fields) override;

    // The loaded object, or a fresh object's values while none is loaded
    // (tests, tools).
    static const QXGamePropertyData& GetOrDefault();

    // Space cells kept free around every board cell when the scatter area is laid out.
    int m_BoardInitSpaceRegionAdjustSize = 2;
    // Half width, in space cells, of the window searched for where a dropped tile goes.
    int m_FindSpaceCellCoordHalfRange = 30;
    // Walked in order by stages that keep the default snap size; the first row
    // wide enough wins, so narrow boards get larger tiles.
    std::vector<SnapSizeInfo> m_SnapSizeInfoList = {{5, 30}, {7, 24}, {9, 20}};
    // Cell colours by group on the developer's match-search display.
    std::vector<glm::vec4> m_CellBGColorForFindMatchBlockList;

    // Stage presentation: tile sounds, tile views and the clear fireworks.
    // Shortest gap, in game seconds, before the same tile sound plays again.
    float m_SoundNextPlayDelayTime = 0.08f;
    bool m_DebugDisableSound = false;
    float m_BlockRotateTweenDuration = 0.15f;
    // Seconds a tile view rests before it goes idle.
    float m_BlockIdleAnimationStartTime = 3.0f;
    float m_GameResultFireworksTotalDuration = 3.0f;
    // Chance per frame that one more firework goes off.
    float m_GameResultFireworksShowRate = 0.15f;
    // Share of the content width and height that fireworks spread over.
    float m_GameResultFireworksPositionRange = 0.8f;
};
