/*
 * Holds the type, tile id, source cell and target cell of one player command as plain values.
 * QXPlayerInputController fills it through Create, and QXInputCommandProcess copies it out of its
 * list and reads it through the getters.
 */
#pragma once

#include "puzzle/command/QXInputCommandType.h"

#include <cstdint>

// One command waiting in the input command queue. Swipes carry both cells;
// rotations only the tile id; undo and hint nothing.
class QXInputCommandData {
public:
    static QXInputCommandData Create(QXInputCommandType type, int32_t blockId, int32_t fromRegion,
                                     int32_t fromX, int32_t fromY, int32_t toRegion, int32_t toX,
                                     int32_t toY);

    void Set(QXInputCommandType type, int32_t blockId, int32_t fromRegion, int32_t fromX, int32_t fromY,
             int32_t toRegion, int32_t toX, int32_t toY);

    QXInputCommandType GetCommandType() const { return m_CommandType; }
    int32_t GetBlockID() const { return m_BlockID; }
    int32_t GetFromRegion() const { return m_FromRegion; }
    int32_t GetFromX() const { return m_FromX; }
    int32_t GetFromY() const { return m_FromY; }
    int32_t GetToRegion() const { return m_ToRegion; }
    int32_t GetToX() const { return m_ToX; }
    int32_t GetToY() const { return m_ToY; }

private:
    // A default-constructed command is a real swipe of tile 0, not an empty one: executing it
    // calls Swipe.
    QXInputCommandType m_CommandType = QXInputCommandType::SwipeBlock;
    int32_t m_BlockID = 0;
    // A QXCellRegionType kept as an integer; ExecuteCommand casts it back.
    int32_t m_FromRegion = 0;
    int32_t m_FromX = 0;
    int32_t m_FromY = 0;
    int32_t m_ToRegion = 0;
    int32_t m_ToX = 0;
    int32_t m_ToY = 0;
};
