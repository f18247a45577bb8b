#pragma once

#include "ingame_view/block/QXUIBlockObjectType.h"

#include <string>
#include <string_view>

class QXUIBlockObject;

// Makes tile looks from their templates: the normal dressing or the "_B" one.
class QXUIBlockObjectFactory {
public:
    // "Prefab/UI/Ingame/Block/UIBlock_T_0NN", with "_B" for the other dressing;
    // empty for a type outside the tile kinds.
    static std::string GetTemplatePath(QXUIBlockObjectType type, bool variantB);

    // None for a type outside the tile kinds.
    static QXUIBlockObject* CreateBlockObject(QXUIBlockObjectType type);
    static QXUIBlockObject* CreateBlockObjectVariantB(QXUIBlockObjectType type);
    // None, with a log line, when the template is missing or holds no look.
    static QXUIBlockObject* CreateFromPath(std::string_view path);
};
