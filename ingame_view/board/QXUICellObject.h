#pragma once

#include "engine/core/Component.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"

#include <glm/vec3.hpp>

namespace eng {
class Transform;
}

// What every cell view knows of its model cell: where it is, whether a tile may
// lie there and which tile the solved board has on it.
class QXUICellObject : public eng::Component {
public:
    bool Initialize(int x, int y, QXCellUsableType usableType, QXCellRegionType regionType,
                    QXBlockKindType initKind, QXBlockRotateType initRotation, bool isStatic);
    virtual void OnInitialize() {}

    QXCoordinate GetCoord() const { return m_Coord; }
    QXCellUsableType CellUsableType() const { return m_UsableType; }
    QXCellRegionType CellRegionType() const { return m_RegionType; }
    QXBlockKindType InitBlockKindType() const { return m_ExpectedKind; }
    QXBlockRotateType InitBlockRotateType() const { return m_ExpectedRotation; }
    bool IsStatic() const { return m_IsStatic; }
    bool IsShow() const { return m_UsableType == QXCellUsableType::Usable; }

    // Keeps the world place; the scale goes back to one.
    virtual void SetParent(eng::Transform* parent);
    void SetLocalPosition(const glm::vec3& position);
    glm::vec3 GetWorldPosition() const;
    void SetActive(bool active);

    QXCoordinate m_Coord{};
    QXCellUsableType m_UsableType = QXCellUsableType::None;
    QXCellRegionType m_RegionType = QXCellRegionType::None;
    // The solved board's tile on this cell; the hints show it.
    QXBlockKindType m_ExpectedKind = QXBlockKindType::None;
    QXBlockRotateType m_ExpectedRotation = QXBlockRotateType::CW_0;
    bool m_IsStatic = false;
};
