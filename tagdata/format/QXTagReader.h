#pragma once

#include "tagdata/core/QXTagRootData.h"

#include <filesystem>
#include <memory>

namespace QXTag {

// What the tag manager asks of a reader of either form.
class QXTagReader {
public:
    virtual ~QXTagReader() = default;
    virtual std::unique_ptr<QXTagRootData> ReadRootFile(const std::filesystem::path& path,
                                                        TranslateType language, bool editorMode,
                                                        uint8_t userId) = 0;
    // Refills every text member of the set from its string table.
    virtual QXTagRootData* ResolveAllTranslations(QXTagRootData& root) = 0;
};

} // namespace QXTag
