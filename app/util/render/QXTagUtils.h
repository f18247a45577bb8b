#pragma once

#include <string_view>

namespace tk {
class Atlas;
struct AtlasSprite;
} // namespace tk

namespace Module::Utils {

// Atlas lookups for views that name their pictures by atlas and sprite.
class QXTagUtils {
public:
    // The first loaded atlas of that name (the last part of its path); null
    // while none is loaded.
    static tk::Atlas* FindAtlas(std::string_view name);
    static const tk::AtlasSprite* FindSprite(const tk::Atlas* atlas, std::string_view spriteName);
};

} // namespace Module::Utils
