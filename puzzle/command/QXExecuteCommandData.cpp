/*
 * Fills undo records with a command type and six integers whose meaning depends on that type.
 */
#include "puzzle/command/QXExecuteCommandData.h"

// Goes through Set, so new and reused records are filled by the same assignments.
QXExecuteCommandData QXExecuteCommandData::Create(QXExecuteCommandType type, int32_t value1, int32_t value2,
                                                  int32_t value3, int32_t value4, int32_t value5,
                                                  int32_t value6) {
    QXExecuteCommandData command;
    command.Set(type, value1, value2, value3, value4, value5, value6);
    return command;
}

// Overwrites every field, so nothing of an earlier command remains.
void QXExecuteCommandData::Set(QXExecuteCommandType type, int32_t value1, int32_t value2, int32_t value3,
                               int32_t value4, int32_t value5, int32_t value6) {
    m_CommandType = type;
    m_Value1 = value1;
    m_Value2 = value2;
    m_Value3 = value3;
    m_Value4 = value4;
    m_Value5 = value5;
    m_Value6 = value6;
}
