/*
 * Creates the tile-view tunables from a prefab, turns animation states into clip names and looks
 * up the find-block level for a board situation. Describe binds just the two level-9 thresholds;
 * the rows that GetFindBlockInfoLevel searches are set in code and travel along in CopyFrom.
 */
#include "puzzle/stage/QXBlockPropertyData.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"

#include <array>

QXBlockPropertyData* QXBlockPropertyData::Create() {
    return QXPrefabComponent::Instantiate<QXBlockPropertyData>(TemplatePath);
}

std::string QXBlockPropertyData::GetStateClipName(QXUIBLockAnimationState state) {
    // Indexed by the enum's number, so the order here must follow QXUIBLockAnimationState.
    static constexpr std::array<const char*, 16> names = {
        "",        "PossibleSwap", "MakeSpecialBlock", "Emotion",   "Damage",
        "Execute", "MoveShort",    "MoveLong",         "Hit01",     "Hit02",
        "Hit03",   "HitIdle01",    "HitIdle02",        "HitIdle03", "Show",
        "Hide"};
    const int index = static_cast<int>(state);
    return index > 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : "";
}

void QXBlockPropertyData::Describe(eng::Fields& fields) {
    fields("FindBlockLevel9TurnCount", FindBlockLevel9TurnCount);
    fields("FindBlockLevel9RemainTileCount", FindBlockLevel9RemainTileCount);
}

int QXBlockPropertyData::GetFindBlockInfoLevel(int remainTileCount, int turnCount) const {
    // Checked before the table, so it overrides any row. While both thresholds are 0, all
    // non-negative counts give 9.
    if (remainTileCount >= FindBlockLevel9RemainTileCount && turnCount >= FindBlockLevel9TurnCount) {
        return 9;
    }
    for (const QXFindBlockLevelInfo& info : m_FindBlockLevelInfoList) {
        if (info.RemainTileCount != remainTileCount) {
            continue;
        }
        for (size_t j = 0; j < info.TurnCountList.size(); ++j) {
            // Only an exact match counts: below the level-9 thresholds, a row for 10 tiles with
            // turn counts 3, 5, 8 gives level 2 for turn 5 and nothing for turn 6. The search then
            // goes on to later rows.
            if (info.TurnCountList[j] == turnCount) {
                return static_cast<int>(j) + 1;
            }
        }
    }
    return -1;
}

void QXBlockPropertyData::CopyFrom(const QXBlockPropertyData& other) {
    FindBlockLevel9TurnCount = other.FindBlockLevel9TurnCount;
    FindBlockLevel9RemainTileCount = other.FindBlockLevel9RemainTileCount;
    m_FindBlockLevelInfoList = other.m_FindBlockLevelInfoList;
}
