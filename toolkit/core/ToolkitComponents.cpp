/*
 * Enters the toolkit's component types in the engine's component registry, each under a string
 * name.
 */
#include "toolkit/core/ToolkitComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/core/Widget.h"
#include "toolkit/drag/DragDropContainer.h"
#include "toolkit/drag/DragDropItem.h"
#include "toolkit/drag/DragDropRoot.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/layout/CenterOnChild.h"
#include "toolkit/layout/DragScrollView.h"
#include "toolkit/layout/Grid.h"
#include "toolkit/layout/ScrollView.h"
#include "toolkit/layout/SpringPanel.h"
#include "toolkit/layout/Table.h"
#include "toolkit/layout/WrapContent.h"
#include "toolkit/render/RendererDepth.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/tween/TweenColor.h"
#include "toolkit/tween/TweenFill.h"
#include "toolkit/tween/TweenPosition.h"
#include "toolkit/tween/TweenRotation.h"
#include "toolkit/tween/TweenScale.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/ButtonColor.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/ProgressBar.h"
#include "toolkit/widgets/Slider.h"
#include "toolkit/widgets/Sprite.h"
#include "toolkit/widgets/SpriteAnimation.h"

namespace tk {

// The entries are made when this runs, not during static initialisation, so a lookup by one of
// these names has to come after the call. A new component needs its header above and a line here;
// nothing picks it up by itself.
void ToolkitComponents::Register() {
    using eng::ComponentRegistry;
    // The names are plain literals, not derived from the types. Renaming a class leaves its string
    // as it was, and the compiler does not notice a string that belongs to another type, so check
    // both halves when copying a line.
    ComponentRegistry::Register<Panel>("tk::Panel");
    ComponentRegistry::Register<Root>("tk::Root");
    ComponentRegistry::Register<UICamera>("tk::UICamera");
    ComponentRegistry::Register<Widget>("tk::Widget");
    // The lines follow the order of the includes, folder by folder, which makes it easy to compare
    // the two lists.
    ComponentRegistry::Register<DragDropContainer>("tk::DragDropContainer");
    ComponentRegistry::Register<DragDropItem>("tk::DragDropItem");
    ComponentRegistry::Register<DragDropRoot>("tk::DragDropRoot");
    ComponentRegistry::Register<EventSystem>("tk::EventSystem");
    ComponentRegistry::Register<CenterOnChild>("tk::CenterOnChild");
    ComponentRegistry::Register<DragScrollView>("tk::DragScrollView");
    ComponentRegistry::Register<Grid>("tk::Grid");
    ComponentRegistry::Register<ScrollView>("tk::ScrollView");
    ComponentRegistry::Register<SpringPanel>("tk::SpringPanel");
    ComponentRegistry::Register<Table>("tk::Table");
    ComponentRegistry::Register<WrapContent>("tk::WrapContent");
    ComponentRegistry::Register<RendererDepth>("tk::RendererDepth");
    ComponentRegistry::Register<TweenAlpha>("tk::TweenAlpha");
    ComponentRegistry::Register<TweenColor>("tk::TweenColor");
    ComponentRegistry::Register<TweenFill>("tk::TweenFill");
    ComponentRegistry::Register<TweenPosition>("tk::TweenPosition");
    ComponentRegistry::Register<TweenRotation>("tk::TweenRotation");
    ComponentRegistry::Register<TweenScale>("tk::TweenScale");
    ComponentRegistry::Register<Button>("tk::Button");
    ComponentRegistry::Register<ButtonColor>("tk::ButtonColor");
    ComponentRegistry::Register<Label>("tk::Label");
    ComponentRegistry::Register<ProgressBar>("tk::ProgressBar");
    ComponentRegistry::Register<Slider>("tk::Slider");
    ComponentRegistry::Register<Sprite>("tk::Sprite");
    ComponentRegistry::Register<SpriteAnimation>("tk::SpriteAnimation");
}

} // namespace tk
