#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tk {
class CenterOnChild;
class Grid;
class ScrollView;
class WrapContent;
} // namespace tk

// Lives beside a centre-on-child on the object that holds a scroll view's
// items, and while the list is being dragged tells the centre-on-child's
// listeners each time another item comes to lie in the window's centre, not
// only once the drag has ended.
class UICenterOnChildEx : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool IsTracking() const { return m_Tracking; }
    eng::Object* LastCentered() const { return m_LastCentered.Get(); }

private:
    eng::Ref<tk::CenterOnChild> m_CenterOnChild;
    eng::Ref<tk::ScrollView> m_ScrollView;
    eng::Ref<tk::Grid> m_Grid;
    eng::Ref<tk::WrapContent> m_WrapContent;
    int m_CenterListener = -1;
    int m_DragStartedListener = -1;
    int m_DragFinishedListener = -1;
    bool m_Tracking = false;
    eng::Ref<eng::Object> m_LastCentered;
};
