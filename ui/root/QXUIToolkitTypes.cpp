// The toolkit components that the UI templates name, made known to the
// template reader by their type names.
#include "engine/templates/ComponentRegistry.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/core/Widget.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/tween/TweenColor.h"
#include "toolkit/tween/TweenScale.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/ProgressBar.h"
#include "toolkit/widgets/Sprite.h"
#include "toolkit/widgets/SpriteAnimation.h"

VORLA_COMPONENT(tk::Panel);
VORLA_COMPONENT(tk::Root);
VORLA_COMPONENT(tk::UICamera);
VORLA_COMPONENT(tk::Widget);
VORLA_COMPONENT(tk::EventSystem);
VORLA_COMPONENT(tk::TweenAlpha);
VORLA_COMPONENT(tk::Label);
VORLA_COMPONENT(tk::Sprite);
VORLA_COMPONENT(tk::ProgressBar);
VORLA_COMPONENT(tk::TweenColor);
VORLA_COMPONENT(tk::TweenScale);
VORLA_COMPONENT(tk::SpriteAnimation);
