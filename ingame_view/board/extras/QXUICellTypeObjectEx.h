#pragma once

#include "engine/core/Component.h"
#include "ingame_view/board/extras/QXUICellTypeObjectExType.h"

namespace eng {
class Transform;
}

// An extra object shown on a cell, one per kind; each kind says what it is and
// how it resets, and may lift itself above the tiles.
class QXUICellTypeObjectEx : public eng::Component {
public:
    virtual QXUICellTypeObjectExType GetCellTypeObjectExType() const = 0;
    virtual void OnResetInfo() = 0;
    virtual void OnReturnParent() {}
    virtual void OnSetActiveHighDepth(bool /*active*/) {}
    virtual void OnSetHighDepthParent(eng::Transform* /*parent*/) {}

    QXUICellTypeObjectExType CellTypeObjectExType() const { return GetCellTypeObjectExType(); }
    void SetActive(bool active);
    bool GetActive() const;
    // Under the parent with a reset local pose.
    void SetParent(eng::Transform* parent);
    void ResetInfo();
    void SetActiveHighDepth(bool active) { OnSetActiveHighDepth(active); }
    void ReturnParent() { OnReturnParent(); }
    void SetHighDepthParent(eng::Transform* parent) { OnSetHighDepthParent(parent); }
};
