#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/board/QXUICellObject.h"

namespace tk {
class Widget;
}

// The view of one scatter-area cell, for looking at the space grid by hand.
class QXUICellObject_Space : public QXUICellObject {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UICellObject_Space";

    // None, with a log line, when the template is missing.
    static QXUICellObject_Space* Create();

    void Describe(eng::Fields& fields) override;

    void SetSpriteSize(int size);

private:
    eng::Ref<tk::Widget> m_Widget;
};
