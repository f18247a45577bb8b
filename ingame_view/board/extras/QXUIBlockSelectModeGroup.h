#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

class QXUIBlockSelectModeObject;

namespace eng {
class Object;
}

// Switches a selection mode on and off: its flagged objects move into a higher
// layer, just above the layer's panel, and go home again afterwards.
class QXUIBlockSelectModeGroup : public eng::Component {
public:
    static constexpr std::size_t ms_InitialCapacity = 4;

    QXUIBlockSelectModeGroup();

    void Describe(eng::Fields& fields) override;
    void Awake() override;

    void SetActive(bool active);

private:
    eng::Ref<eng::Object> m_ParentTransform;
    std::vector<eng::Ref<QXUIBlockSelectModeObject>> m_SelectBlockModeObjectList;
    int m_LayerPanelDepth = 0;
};
