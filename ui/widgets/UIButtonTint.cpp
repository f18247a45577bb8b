/*
 * Gives a toolkit button class the game's state colours, an optional brightening while pressed and
 * optional tinting of white children. ApplyState is the centre: it passes the tween target and
 * then the collected children to TintObject, which starts the colour and intensity changes. The
 * children are collected once and held by reference, so destroyed ones are skipped.
 */
#include "ui/widgets/UIButtonTint.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"
#include "toolkit/widgets/Button.h"
#include "ui/tween/TweenIntensity.h"

template <typename Base> void UIButtonTint<Base>::Describe(eng::Fields& fields) {
    Base::Describe(fields);
    fields("m_IncludeTweenTargetChildAll", m_IncludeTweenTargetChildAll);
    fields("pressedIntensity", m_PressedIntensity);
}

template <typename Base> void UIButtonTint<Base>::Awake() {
    Base::Awake();
    if (!m_IncludeTweenTargetChildAll) {
        // Marking the collection as done leaves the list empty, so ApplyState tints the target
        // alone.
        m_WhiteChildrenCollected = true;
    }
}

// Hovering only makes sure the button is initialised; the base's hover handling is not called.
template <typename Base> void UIButtonTint<Base>::OnHover(bool /*over*/) {
    this->Init();
}

template <typename Base> glm::vec4 UIButtonTint<Base>::StateColor(tk::ButtonState state) {
    switch (state) {
    case tk::ButtonState::Pressed:
        return this->m_Pressed;
    case tk::ButtonState::Disabled:
        return kDisabledColor;
    default:
        return this->DefaultColor();
    }
}

template <typename Base> void UIButtonTint<Base>::ApplyState(tk::ButtonState state, bool instant) {
    if (eng::Object* target = this->TweenTarget(); target != nullptr) {
        TintObject(*target, state, instant);
    }
    // Collecting has to come before the children's first tint, as afterwards they would no longer
    // be white and would be missed.
    if (!m_WhiteChildrenCollected) {
        CollectWhiteChildren();
    }
    for (const eng::Ref<eng::Object>& child : m_WhiteChildren) {
        if (child) {
            TintObject(*child, state, instant);
        }
    }
}

template <typename Base>
void UIButtonTint<Base>::TintObject(eng::Object& object, tk::ButtonState state, bool instant) {
    this->Tint(object, StateColor(state), instant);
    // A pressed intensity of 0 switches the effect off, so no intensity tweener is started.
    if (state == tk::ButtonState::Disabled || m_PressedIntensity == 0.0f) {
        return;
    }
    // With a pressed intensity of 0.4, a press runs towards 0.4 and the normal state back to 0.
    const float intensity = state == tk::ButtonState::Pressed ? m_PressedIntensity : 0.0f;
    TweenIntensity* tween = TweenIntensity::Begin(object, this->m_Duration, intensity);
    // An instant change writes the end value itself and stops the tweener, which would otherwise
    // still run from the old value.
    if (instant && tween->Enabled()) {
        tween->SetValue(tween->to);
        tween->SetEnabled(false);
    }
}

template <typename Base> void UIButtonTint<Base>::CollectWhiteChildren() {
    m_WhiteChildrenCollected = true;
    if (eng::Object* target = this->TweenTarget(); target != nullptr) {
        CollectWhite(*target);
    }
}

// Walks the objects' own switches rather than their active-in-hierarchy marks:
// a button disabled while its parent is still hidden collects before anything
// under it shows, and its white children must be gray once it does.
template <typename Base> void UIButtonTint<Base>::CollectWhite(eng::Object& object) {
    // A switched-off object also cuts off everything below it.
    if (!object.ActiveSelf()) {
        return;
    }
    std::vector<tk::Widget*> widgets;
    object.GetComponents(widgets);
    for (const tk::Widget* widget : widgets) {
        // The match is exact and includes alpha, so a half-transparent white widget is not
        // collected.
        if (widget->Color() == glm::vec4(1.0f)) {
            m_WhiteChildren.emplace_back(&object);
        }
    }
    for (eng::Transform* child : object.GetTransform().Children()) {
        CollectWhite(child->GetObject());
    }
}

// The template bodies live in this source file, so a further base class needs its own line here or
// it will not link.
template class UIButtonTint<tk::ButtonColor>;
template class UIButtonTint<tk::Button>;
