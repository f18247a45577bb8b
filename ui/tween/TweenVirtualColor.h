#pragma once

#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>

// A colour that is only computed and held, for code that tints things itself.
class TweenVirtualColor : public tk::Tweener {
public:
    void Describe(eng::Fields& fields) override;

    const glm::vec4& Color() const { return m_Value; }
    void SetColor(const glm::vec4& value) { m_Value = value; }
    void SetCurrentValueToStart() { m_Value = from; }
    void SetCurrentValueToEnd() { m_Value = to; }
    void SetStartToCurrentValue() override { from = m_Value; }
    void SetEndToCurrentValue() override { to = m_Value; }

    glm::vec4 from{1.0f};
    glm::vec4 to{1.0f};

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    glm::vec4 m_Value{1.0f};
};
