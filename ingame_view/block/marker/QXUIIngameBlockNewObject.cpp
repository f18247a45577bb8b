/*
 * Clones the new-tile mark from its template; the fade comes from QXUIIngameBlockMarker.
 */
#include "ingame_view/block/marker/QXUIIngameBlockNewObject.h"

#include "app/resources/QXPrefabUtil.h"

QXUIIngameBlockNewObject* QXUIIngameBlockNewObject::Create() {
    return QXPrefabUtil::Instantiate<QXUIIngameBlockNewObject>(TemplatePath);
}
