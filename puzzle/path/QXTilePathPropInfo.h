#pragma once

#include "puzzle/math/QXCoordinate.h"
#include "puzzle/path/QXTilePathProp.h"

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

class QX3MBoard;

// The finished board as a fine grid of path points, where the stage-clear
// walkers find the roads and the water. Rows run from the board's top.
class QXTilePathPropInfo {
public:
    static constexpr int PointsPerCell = 50;

    QXTilePathPropInfo();

    void Initialize(const QX3MBoard* board) { m_Board = board; }
    void Release();
    void BuildPathProps();

    int GetPathWidth() const;
    int GetPathHeight() const;
    float GetCellSize() const;

    std::optional<QXTilePathProp> GetRandomPathProp() const;
    // Board view units, origin at the board's centre, y upward.
    QXCoordinate LocalPosToPathPos(float x, float y) const;
    std::optional<QXTilePathProp> GetPathPropAtLocalPos(float x, float y) const;
    glm::vec3 PathPosToLocalPos(float x, float y, float z) const;

    const std::vector<int>& GetPathIndexList() const { return m_PathIndexList; }
    const std::vector<QXTilePathProp>& GetPathPropList() const { return m_PathPropList; }

private:
    const QX3MBoard* m_Board = nullptr;
    std::vector<int> m_PathIndexList;
    std::vector<QXTilePathProp> m_PathPropList;
};
