/*
 * Turns a tile kind into a template path and instantiates the look found there. Both create calls
 * rely on the range check in GetTemplatePath, whose empty path makes them answer null before any
 * template is asked for.
 */
#include "ingame_view/block/QXUIBlockObjectFactory.h"

#include "app/resources/QXPrefabUtil.h"
#include "ingame_view/block/QXUIBlockObject.h"

#include <cstdio>

std::string QXUIBlockObjectFactory::GetTemplatePath(QXUIBlockObjectType type, bool variantB) {
    const int value = static_cast<int>(type);
    if (value < static_cast<int>(QXUIBlockObjectType::T_001) ||
        value > static_cast<int>(QXUIBlockObjectType::T_024)) {
        return {};
    }
    char path[64];
    // T_007 with the variant ends in "UIBlock_T_007_B". The longest path has 38 characters, so it
    // fits the 64 bytes with its terminator.
    std::snprintf(path, sizeof(path), "Prefab/UI/Ingame/Block/UIBlock_T_%03d%s", value, variantB ? "_B" : "");
    return path;
}

QXUIBlockObject* QXUIBlockObjectFactory::CreateBlockObject(QXUIBlockObjectType type) {
    const std::string path = GetTemplatePath(type, false);
    return path.empty() ? nullptr : CreateFromPath(path);
}

QXUIBlockObject* QXUIBlockObjectFactory::CreateBlockObjectVariantB(QXUIBlockObjectType type) {
    const std::string path = GetTemplatePath(type, true);
    return path.empty() ? nullptr : CreateFromPath(path);
}

QXUIBlockObject* QXUIBlockObjectFactory::CreateFromPath(std::string_view path) {
    return QXPrefabUtil::Instantiate<QXUIBlockObject>(path);
}
