/*
 * Finds pictures by name among the atlases already loaded; a null atlas gives a null sprite, so
 * the result of one lookup can go unchecked into the other.
 */
#include "app/util/render/QXTagUtils.h"

#include "toolkit/render/Atlas.h"
#include "toolkit/render/AtlasLibrary.h"

namespace Module::Utils {

tk::Atlas* QXTagUtils::FindAtlas(std::string_view name) {
    return tk::AtlasLibrary::Get().FindLoaded(name);
}

const tk::AtlasSprite* QXTagUtils::FindSprite(const tk::Atlas* atlas, std::string_view spriteName) {
    return atlas != nullptr ? atlas->Find(spriteName) : nullptr;
}

} // namespace Module::Utils
