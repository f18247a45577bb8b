#pragma once

#include "engine/resources/TextAsset.h"

#include <memory>
#include <string_view>

namespace QXTag {

// Files of the data set by the names the tag manager builds. A backslash between
// folder and file name means the same folder as a slash. A name under "Assets/"
// is a file of the project's assets folder as written (the text form, read in
// place); any other name is an engine resource without extension.
class QXTagAssets {
public:
    // Null, with a log line naming the file, when nothing loads; null for no name.
    static std::shared_ptr<eng::TextAsset> Load(std::string_view name);
    static void Release(std::string_view name);
};

} // namespace QXTag
