#include "puzzle/render/manager/QXIngameRenderCoroutineObject.h"
