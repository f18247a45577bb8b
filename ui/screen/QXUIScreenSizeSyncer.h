#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tk {
class Widget;
}

// Keeps a widget the size of the whole content area.
class QXUIScreenSizeSyncer : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Update() override;

private:
    eng::Ref<tk::Widget> m_Widget;
};
