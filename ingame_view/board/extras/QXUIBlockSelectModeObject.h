#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
class Transform;
} // namespace eng

namespace tk {
class Panel;
}

// A widget group that a selection mode can lift into a higher layer and put
// back where it came from, with its panel depth.
class QXUIBlockSelectModeObject : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;

    bool UseSelectModeFlag() const { return m_UseSelectModeFlag; }
    void SetUserSelectModeFlag(bool use) { m_UseSelectModeFlag = use; }
    // Keeps the world place.
    void SetParent(eng::Transform* parent);
    void ReturnToParent();
    void SetPanelDepth(int depth);
    // Its widgets look up the panel they now draw with.
    void MarkParentAsChanged();

private:
    void RememberHome();

    eng::Ref<tk::Panel> m_Panel;
    bool m_UseSelectModeFlag = true;
    eng::Ref<eng::Object> m_HomeParent;
    bool m_HasHome = false;
    int m_HomePanelDepth = -1;
};
