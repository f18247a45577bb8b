#pragma once

#include "engine/anim/Animatable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SpriteVertex.h"
#include "toolkit/core/AnchorPoint.h"

#include <glm/glm.hpp>
#include <optional>

namespace tk {

class Panel;
class UIDrawContext;

// A rectangle on a panel: depth among the panel's widgets, size around a pivot,
// colour and alpha. A disabled widget is not drawn though its object stays active.
// Animation clips set its alpha and colour.
class Widget : public eng::Component, public eng::Animatable {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    // Draws with the panel of its new place.
    void OnTransformParentChanged() override { FindPanel(); }

    int Depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void SetWidth(int width) { SetDimensions(width, m_Height); }
    void SetHeight(int height) { SetDimensions(m_Width, height); }
    virtual void SetDimensions(int width, int height);
    const glm::vec2& Pivot() const { return m_Pivot; }
    void SetPivot(const glm::vec2& pivot) { m_Pivot = pivot; }

    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    void SetAnimatedAlpha(float alpha) override { SetAlpha(alpha); }
    void SetAnimatedColor(const glm::vec4& color) override { SetColor(color); }
    // Own alpha times the panel's.
    float FinalAlpha() const;

    // Keeps the box collider on the object the size of the widget.
    void SetAutoResizeBoxCollider(bool autoResize);

    // min x, min y, max x, max y around the pivot, in the widget's own space.
    glm::vec4 LocalRect() const;
    // bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(glm::vec3 (&out)[4]) const;

    // The panel this widget draws with. It is looked up once and kept until
    // the widget or one above it moves under another parent, or FindPanel
    // looks it up again.
    Panel* GetPanel();
    Panel* FindPanel();
    // The sort key the widget draws with: its panel's rank and its depth; none
    // while it is switched off or has no panel.
    std::optional<eng::SortKey> DrawKey();
    // Every widget under the object (itself included) looks up its panel again,
    // for a panel added or removed above them.
    static void RefreshPanels(eng::Object& object);

    AnchorPoint m_LeftAnchor;
    AnchorPoint m_RightAnchor;
    AnchorPoint m_BottomAnchor;
    AnchorPoint m_TopAnchor;
    // All four sides stretched over the target.
    void SetAnchor(eng::Object* target);
    // Only top and bottom follow the target; left and right are left free.
    void SetAnchorColumn(eng::Object* target);
    void ResetAnchors();
    bool IsAnchored() const;
    void UpdateAnchors();

    virtual void Draw(UIDrawContext& /*context*/) {}

protected:
    // The size changed: a derived widget lays its content out again.
    virtual void OnResize() {}

private:
    void Join(Panel* panel);
    void Leave();
    void SyncCollider();

    int m_Depth = 0;
    int m_Width = 100;
    int m_Height = 100;
    glm::vec2 m_Pivot{0.5f, 0.5f};
    glm::vec4 m_Color{1.0f};
    bool m_AutoResizeBoxCollider = false;
    eng::Ref<Panel> m_Panel;
    bool m_Joined = false;
};

} // namespace tk
