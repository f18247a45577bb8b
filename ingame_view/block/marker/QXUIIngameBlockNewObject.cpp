#include "ingame_view/block/marker/QXUIIngameBlockNewObject.h"

#include "app/resources/QXPrefabUtil.h"
#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIIngameBlockNewObject);

QXUIIngameBlockNewObject* QXUIIngameBlockNewObject::Create() {
    return QXPrefabUtil::Instantiate<QXUIIngameBlockNewObject>(TemplatePath);
}
