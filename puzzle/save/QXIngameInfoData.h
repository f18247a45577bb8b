/*
 * Holds the identity of the running stage next to its counters, all in plain members with starting
 * values. The move and rotate counters go up and down, while the hint counter has no decreasing
 * method. The result hold is a count rather than a flag, so several holders can overlap.
 */
#pragma once

#include "meta/category/QXFieldType.h"

#include <cstdint>

// The counters of the running stage that a progress record carries.
class QXIngameInfoData {
public:
    uint32_t GetFieldUID() const { return m_FieldUID; }
    int GetFieldLevel() const { return m_FieldLevel; }
    QXFieldType GetFieldType() const { return m_FieldType; }
    uint32_t GetStageMapUID() const { return m_StageMapUID; }
    int GetTotalMoveCount() const { return m_TotalMoveCount; }
    int GetTotalRotateCount() const { return m_TotalRotateCount; }
    int GetUseHintCount() const { return m_UseHintCount; }
    // Returns -1 as long as no exact match has been recorded.
    int GetFirstExactlyMatchBlockID() const { return m_FirstExactlyMatchBlockID; }
    int GetResultHoldCount() const { return m_ResultHoldCount; }

    void SetFieldInfo(uint32_t fieldUID, int fieldLevel, QXFieldType fieldType);
    void SetStageMapUID(uint32_t uid) { m_StageMapUID = uid; }
    void SetCounters(int moves, int rotations, int hints, int firstExactlyMatchBlockID);
    void IncreaseMoveCount() { ++m_TotalMoveCount; }
    void IncreaseRotateCount() { ++m_TotalRotateCount; }
    void IncreaseHintCount() { ++m_UseHintCount; }
    void DecreaseMoveCount();
    void DecreaseRotateCount();
    // Only the first exact match counts; undo does not take it back.
    void SetFirstExactlyMatchBlockID(int id);
    // Each hold needs its own DecreaseResultHold: after two increases and one decrease the count
    // is 1 and IsResultHeld is still true.
    void IncreaseResultHold() { ++m_ResultHoldCount; }
    void DecreaseResultHold();
    // Drops all holds at once, however many were taken.
    void ClearResultHold() { m_ResultHoldCount = 0; }
    bool IsResultHeld() const { return m_ResultHoldCount > 0; }
    void Reset();

private:
    uint32_t m_FieldUID = 0;
    int m_FieldLevel = 0;
    QXFieldType m_FieldType = QXFieldType::Normal;
    uint32_t m_StageMapUID = 0;
    int m_TotalMoveCount = 0;
    int m_TotalRotateCount = 0;
    int m_UseHintCount = 0;
    // Starts at -1 rather than 0, because SetFirstExactlyMatchBlockID treats every other value as
    // a match already made.
    int m_FirstExactlyMatchBlockID = -1;
    int m_ResultHoldCount = 0;
};
