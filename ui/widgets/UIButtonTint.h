#pragma once

#include "engine/core/Ref.h"
#include "toolkit/widgets/ButtonColor.h"

#include <glm/glm.hpp>
#include <vector>

namespace eng {
class Object;
}

// The game's state colouring on top of a toolkit button colour (plain or a
// whole button): hover changes nothing, the disabled state is always the same
// gray, a press can also tween the target's intensity, and the white widgets
// under the target can be tinted along with it.
template <typename Base> class UIButtonTint : public Base {
public:
    static constexpr glm::vec4 kDisabledColor{0.68f, 0.68f, 0.68f, 1.0f};

    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void OnHover(bool over) override;

    glm::vec4 GetDisableColor() const { return kDisabledColor; }

    bool m_IncludeTweenTargetChildAll = false;
    // 0 leaves the intensity alone.
    float m_PressedIntensity = 0.0f;

protected:
    glm::vec4 StateColor(tk::ButtonState state) override;
    void ApplyState(tk::ButtonState state, bool instant) override;

private:
    void TintObject(eng::Object& object, tk::ButtonState state, bool instant);
    void CollectWhiteChildren();
    void CollectWhite(eng::Object& object);

    // Taken once, at the first colour change: children that turn white later
    // are not followed.
    std::vector<eng::Ref<eng::Object>> m_WhiteChildren;
    bool m_WhiteChildrenCollected = false;
};
