/*
 * Clones the hint mark from its template; the fade comes from QXUIIngameBlockMarker.
 */
#include "ingame_view/block/marker/QXUIIngameBlockHintObject.h"

#include "app/resources/QXPrefabUtil.h"

QXUIIngameBlockHintObject* QXUIIngameBlockHintObject::Create() {
    return QXPrefabUtil::Instantiate<QXUIIngameBlockHintObject>(TemplatePath);
}
