#include "ui/helpers/QXUIScrollViewTween.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIScrollViewTween);
