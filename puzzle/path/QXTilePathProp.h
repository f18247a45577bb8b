#pragma once

#include "puzzle/path/QXTilePathPropType.h"

// One point of the path grid laid over the finished board.
class QXTilePathProp {
public:
    int GetX() const { return m_X; }
    int GetY() const { return m_Y; }
    QXTilePathPropType GetPropType() const { return m_PropType; }
    void SetX(int x) { m_X = x; }
    void SetY(int y) { m_Y = y; }
    void SetPropType(QXTilePathPropType type) { m_PropType = type; }

private:
    int m_X = 0;
    int m_Y = 0;
    QXTilePathPropType m_PropType = QXTilePathPropType::None;
};
