#pragma once

#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>

// A position that is only computed and held, for code that places things itself.
class TweenVirtualPosition : public tk::Tweener {
public:
    void Describe(eng::Fields& fields) override;

    const glm::vec3& position() const { return m_Value; }
    void SetPosition(const glm::vec3& value) { m_Value = value; }
    void SetCurrentValueToStart() { m_Value = from; }
    void SetCurrentValueToEnd() { m_Value = to; }
    void SetStartToCurrentValue() override { from = m_Value; }
    void SetEndToCurrentValue() override { to = m_Value; }

    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    glm::vec3 m_Value{0.0f};
};
