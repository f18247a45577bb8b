#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <glm/vec3.hpp>

// The marker of the current time on a time line.
class QXUIIngameTimeLineEffect : public QXUIHudWidget {
public:
    void Describe(eng::Fields& fields) override;

    void SetCurrentTimePos(const glm::vec3& worldPosition);
    void ResetCurrentTimeSlider() { SetActive(false); }
    void SetPisitionInfo(const glm::vec3& /*position*/, float /*value*/) {}

private:
    eng::Ref<eng::Object> m_PositionTransform;
    eng::Ref<eng::Object> m_OffsetTransform;
};
