#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace tk {
class Sprite;
}

// A pin drawn as a copy of the pinned tile's picture, for looks that carry one.
class QXUIIngameBlockPinObject : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIBlockPinObject";

    // A new clone; none, with a log line, when the template is missing.
    static QXUIIngameBlockPinObject* Create();

    void Describe(eng::Fields& fields) override;

    // Under the parent with a reset local pose.
    void SetParent(eng::Object* parent);
    void SetSpriteName(std::string_view name);
    // The z angle of its own transform, in degrees.
    void SetRotate(float angle);

private:
    eng::Ref<tk::Sprite> m_Sprite;
};
