#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace tk {
class Tweener;
class Widget;
} // namespace tk

// The edge warnings of one tile, one per side in Left, Bottom, Right, Top order,
// and the centre warning. A warning pulses once when it comes on and stays
// steady while it stays on.
class QXIngameBlockWarningObject : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/Warning/WarningObject";

    // A new clone; none, with a log line, when the template is missing.
    static QXIngameBlockWarningObject* Create();

    void Describe(eng::Fields& fields) override;

    // Under the parent with a reset local pose.
    void SetParent(eng::Object* parent);
    // A side outside the template's sides does nothing.
    void SetActiveWarningWidget(int side, bool on);
    void SetActiveCenterWarningWidget(bool on);
    void DeactiveWarningAll();

    bool IsWarningShown(int side) const;
    bool IsCenterWarningShown() const;

private:
    static void Show(eng::Object& target, tk::Tweener* tween, bool on);

    eng::Ref<tk::Tweener> m_twCenterWarning;
    std::vector<eng::Ref<tk::Widget>> m_WarningSpriteContainer;
    std::vector<eng::Ref<tk::Tweener>> m_WarningTweenContainer;
};
