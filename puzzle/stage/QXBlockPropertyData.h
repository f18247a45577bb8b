#pragma once

#include "engine/core/Component.h"
#include "puzzle/stage/QXFindBlockLevelInfo.h"
#include "puzzle/stage/QXUIBLockAnimationState.h"

#include <string>
#include <vector>

// Tunables of the tile views, made from the template "Prefab/Common/BlockPropertyData".
class QXBlockPropertyData : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/Common/BlockPropertyData";

    // None when the template is missing or holds no such component.
    static QXBlockPropertyData* Create();
    // The clip name of a state; empty for None and anything that is not a state.
    static std::string GetStateClipName(QXUIBLockAnimationState state);

    void Describe(eng::Fields& fields) override;

    void SetUIBlockObjectCache(bool on) { m_IsUIBlockObjectCache = on; }
    bool GetUIBlockObjectCache() const { return m_IsUIBlockObjectCache; }
    // 9 once both level-9 thresholds are reached, else the position (from 1) of
    // the turn count in the row of the remaining tile count, else -1.
    int GetFindBlockInfoLevel(int remainTileCount, int turnCount) const;
    // The public tunables; the cache switch stays this instance's own.
    void CopyFrom(const QXBlockPropertyData& other);

    int FindBlockLevel9TurnCount = 0;
    int FindBlockLevel9RemainTileCount = 0;
    // Set in code: the templates have no form for a list of records.
    std::vector<QXFindBlockLevelInfo> m_FindBlockLevelInfoList;

private:
    bool m_IsUIBlockObjectCache = false;
};
