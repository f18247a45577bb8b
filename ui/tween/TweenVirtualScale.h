#pragma once

#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>

// A scale that is only computed and held, for code that sizes things itself.
class TweenVirtualScale : public tk::Tweener {
public:
    void Describe(eng::Fields& fields) override;

    const glm::vec3& Scale() const { return m_Value; }
    void SetScale(const glm::vec3& value) { m_Value = value; }
    void SetCurrentValueToStart() { m_Value = from; }
    void SetCurrentValueToEnd() { m_Value = to; }
    void SetStartToCurrentValue() override { from = m_Value; }
    void SetEndToCurrentValue() override { to = m_Value; }

    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    glm::vec3 m_Value{1.0f};
};
