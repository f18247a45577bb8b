/*
 * Stores what a cell view knows of its model cell and places the view in the scene. Placement
 * calls do nothing on a view without an object.
 */
#include "ingame_view/board/QXUICellObject.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

bool QXUICellObject::Initialize(int x, int y, QXCellUsableType usableType, QXCellRegionType regionType,
                                QXBlockKindType initKind, QXBlockRotateType initRotation, bool isStatic) {
    m_Coord = {x, y};
    m_UsableType = usableType;
    m_RegionType = regionType;
    m_ExpectedKind = initKind;
    m_ExpectedRotation = initRotation;
    m_IsStatic = isStatic;
    // Runs last, so that an override already reads the new coordinate, types and expected tile.
    OnInitialize();
    return true;
}

void QXUICellObject::SetParent(eng::Transform* parent) {
    if (!HasObject()) {
        return;
    }
    eng::Transform& t = GetTransform();
    t.SetParent(parent, true);
    t.SetLocalScale(glm::vec3(1.0f));
}

void QXUICellObject::SetLocalPosition(const glm::vec3& position) {
    if (!HasObject()) {
        return;
    }
    GetTransform().SetLocalPosition(position);
}

glm::vec3 QXUICellObject::GetWorldPosition() const {
    // Without an object the answer is the origin, which a caller can't tell from a real cell
    // there.
    return HasObject() ? GetTransform().Position() : glm::vec3(0.0f);
}

void QXUICellObject::SetActive(bool active) {
    if (!HasObject()) {
        return;
    }
    GetObject().SetActive(active);
}
