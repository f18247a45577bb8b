#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <glm/vec3.hpp>

namespace tk {
class TweenColor;
}

// A pulsing marker on a tile that could be swapped.
class QXUIPossibleSwapEffect : public QXUIHudWidget {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIPossibleSwapEffect";

    // None, with a log line, when the template is missing.
    static QXUIPossibleSwapEffect* Create();

    void Describe(eng::Fields& fields) override;

    // Shown, its pulse starts over.
    void SetActive(bool active) override;
    void SetWorldPosition(const glm::vec3& position);

private:
    eng::Ref<tk::TweenColor> m_twColor;
};
