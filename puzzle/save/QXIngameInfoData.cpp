/*
 * Changes the stage counters under two rules: the decreasing methods stop at zero, and the first
 * match is kept once set.
 */
#include "puzzle/save/QXIngameInfoData.h"

void QXIngameInfoData::SetFieldInfo(uint32_t fieldUID, int fieldLevel, QXFieldType fieldType) {
    m_FieldUID = fieldUID;
    m_FieldLevel = fieldLevel;
    m_FieldType = fieldType;
}

// Overwrites all four values without those rules, so an already recorded first match is replaced
// too.
void QXIngameInfoData::SetCounters(int moves, int rotations, int hints, int firstExactlyMatchBlockID) {
    m_TotalMoveCount = moves;
    m_TotalRotateCount = rotations;
    m_UseHintCount = hints;
    m_FirstExactlyMatchBlockID = firstExactlyMatchBlockID;
}

void QXIngameInfoData::DecreaseMoveCount() {
    if (m_TotalMoveCount > 0) {
        --m_TotalMoveCount;
    }
}

void QXIngameInfoData::DecreaseRotateCount() {
    if (m_TotalRotateCount > 0) {
        --m_TotalRotateCount;
    }
}

void QXIngameInfoData::SetFirstExactlyMatchBlockID(int id) {
    // -1 means no match yet: after 5 is stored, a later 9 is ignored until Reset or SetCounters
    // changes the value.
    if (m_FirstExactlyMatchBlockID == -1) {
        m_FirstExactlyMatchBlockID = id;
    }
}

void QXIngameInfoData::DecreaseResultHold() {
    if (m_ResultHoldCount >= 1) {
        --m_ResultHoldCount;
    }
}

// The field's UID, level and type and the stage map UID stay as they are.
void QXIngameInfoData::Reset() {
    m_TotalMoveCount = 0;
    m_TotalRotateCount = 0;
    m_UseHintCount = 0;
    m_FirstExactlyMatchBlockID = -1;
    m_ResultHoldCount = 0;
}
