#pragma once

#include "tagdata/core/QXTagRootData.h"

#include <filesystem>
#include <string>

namespace QXTag {

// What the tag manager asks of a writer of either form.
class QXTagWriter {
public:
    virtual ~QXTagWriter() = default;
    virtual bool WriteAll(const QXTagRootData* root, const std::filesystem::path& path,
                          uint32_t optionFlags) = 0;
    // The root file as text; empty for a form that has none.
    virtual std::string WriteRootText(const QXTagRootData& root) const = 0;
};

} // namespace QXTag
