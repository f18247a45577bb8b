#include "ingame_view/block/marker/QXUIIngameBlockHintObject.h"

#include "app/resources/QXPrefabUtil.h"
#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIIngameBlockHintObject);

QXUIIngameBlockHintObject* QXUIIngameBlockHintObject::Create() {
    return QXPrefabUtil::Instantiate<QXUIIngameBlockHintObject>(TemplatePath);
}
