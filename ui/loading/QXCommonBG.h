#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace eng {
class Transform;
}
namespace tk {
class TweenColor;
}

// The shared background whose tint screens set or fade to.
class QXCommonBG : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/BG/CommonBG";

    // Shown under the parent and on its layer; none, with a log line, when the template is missing.
    static QXCommonBG* Create(eng::Transform* parent);

    void Describe(eng::Fields& fields) override;

    void SetBGTextureColor(const glm::vec4& color);
    void PlayBGTextureColor(const glm::vec4& color, float seconds);

private:
    std::vector<eng::Ref<tk::TweenColor>> m_BGContainer;
};
