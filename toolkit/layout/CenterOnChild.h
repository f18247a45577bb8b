#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/input/EventHook.h"

namespace tk {

class ScrollView;

// Lives on the object that holds a scroll view's items: when a drag ends it
// springs the list so that the item nearest to the window's centre sits on it,
// and tells its listeners which item that is.
class CenterOnChild : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override;

    void Recenter();
    void CenterOn(eng::Object& child);

    eng::Object* CenteredObject() const { return m_Centered.Get(); }
    void SetCenteredObject(eng::Object* child) { m_Centered = eng::Ref<eng::Object>(child); }
    ScrollView* GetScrollView();

    float m_SpringStrength = 8.0f;
    EventHook m_OnCenter;

private:
    eng::Ref<ScrollView> m_ScrollView;
    eng::Ref<eng::Object> m_Centered;
    bool m_Hooked = false;
};

} // namespace tk
