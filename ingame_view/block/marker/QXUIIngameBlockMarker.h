#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tk {
class Tweener;
}

// A small mark over a tile picture (the new-tile and the hint mark) whose
// fade-in plays again every time the mark comes on.
class QXUIIngameBlockMarker : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;

    // Under the parent with a reset local pose.
    void SetParent(eng::Object* parent);

private:
    eng::Ref<tk::Tweener> m_twAlpha;
};
