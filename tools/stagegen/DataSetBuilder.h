#pragma once

#include "tagdata/core/QXTagRootData.h"

#include <filesystem>
#include <memory>

namespace stagegen {

// The whole data set as the game ships it, built in memory and written in the
// text form beside "TagRoot.txt".
class DataSetBuilder {
public:
    static std::unique_ptr<QXTag::QXTagRootData> Build();
    static void Write(const std::filesystem::path& folder);
};

} // namespace stagegen
