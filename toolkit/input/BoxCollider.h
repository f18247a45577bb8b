#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace tk {

class Panel;
class Widget;

// The hit area of an object: a box around `m_Center` in the object's space. Only
// enabled colliders of active objects are in the hit index; the event system
// and ray casts look nowhere else.
class BoxCollider : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center) { m_Center = center; }
    const glm::vec3& Size() const { return m_Size; }
    void SetSize(const glm::vec3& size) { m_Size = size; }
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger) { m_IsTrigger = trigger; }

    // Whether the world point lies inside the box, seen along the view axis.
    bool Contains(const glm::vec3& world) const;
    // The widget whose panel and depth order this collider among the others:
    // the one on its object, else the first one below it.
    Widget* OrderWidget();
    Panel* OrderPanel();
    // Index of enabling, to keep equal ranks in a stable order.
    unsigned Serial() const { return m_Serial; }

    static const std::vector<BoxCollider*>& All();

private:
    glm::vec3 m_Center{0.0f};
    glm::vec3 m_Size{100.0f, 100.0f, 0.0f};
    bool m_IsTrigger = true;
    eng::Ref<Widget> m_Widget;
    eng::Ref<Panel> m_Panel;
    bool m_OrderKnown = false;
    bool m_HadWidget = false;
    unsigned m_Serial = 0;
};

} // namespace tk
