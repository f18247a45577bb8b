#pragma once

#include "puzzle/command/QXExecuteCommandType.h"

#include <cstdint>

// One accepted move of the undo history. A swipe keeps the cell it went to in
// values 1 to 3 and the cell it came from in 4 to 6 (region, x, y); a rotation
// keeps the tile id in value 1.
class QXExecuteCommandData {
public:
    static QXExecuteCommandData Create(QXExecuteCommandType type, int32_t value1, int32_t value2,
                                       int32_t value3, int32_t value4, int32_t value5, int32_t value6);

    void Set(QXExecuteCommandType type, int32_t value1, int32_t value2, int32_t value3, int32_t value4,
             int32_t value5, int32_t value6);

    QXExecuteCommandType GetCommandType() const { return m_CommandType; }
    int32_t GetValue1() const { return m_Value1; }
    int32_t GetValue2() const { return m_Value2; }
    int32_t GetValue3() const { return m_Value3; }
    int32_t GetValue4() const { return m_Value4; }
    int32_t GetValue5() const { return m_Value5; }
    int32_t GetValue6() const { return m_Value6; }

    bool operator==(const QXExecuteCommandData&) const = default;

private:
    QXExecuteCommandType m_CommandType = QXExecuteCommandType::Swipe;
    int32_t m_Value1 = 0;
    int32_t m_Value2 = 0;
    int32_t m_Value3 = 0;
    int32_t m_Value4 = 0;
    int32_t m_Value5 = 0;
    int32_t m_Value6 = 0;
};
