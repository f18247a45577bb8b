#include "puzzle/render/manager/QXIngameRenderCoroutineObject.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXIngameRenderCoroutineObject);
