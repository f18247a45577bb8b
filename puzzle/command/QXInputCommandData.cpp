/*
 * Builds a queue command from its type, tile id and two cells, either as a new value or over an
 * existing one.
 */
#include "puzzle/command/QXInputCommandData.h"

QXInputCommandData QXInputCommandData::Create(QXInputCommandType type, int32_t blockId, int32_t fromRegion,
                                              int32_t fromX, int32_t fromY, int32_t toRegion, int32_t toX,
                                              int32_t toY) {
    QXInputCommandData command;
    command.Set(type, blockId, fromRegion, fromX, fromY, toRegion, toX, toY);
    return command;
}

// Replaces every field, so a reused object keeps nothing of its former command. The values are
// stored as given, whatever the type.
void QXInputCommandData::Set(QXInputCommandType type, int32_t blockId, int32_t fromRegion, int32_t fromX,
                             int32_t fromY, int32_t toRegion, int32_t toX, int32_t toY) {
    m_CommandType = type;
    m_BlockID = blockId;
    m_FromRegion = fromRegion;
    m_FromX = fromX;
    m_FromY = fromY;
    m_ToRegion = toRegion;
    m_ToX = toX;
    m_ToY = toY;
}
