#pragma once

#include "tagdata/core/QXTagData.h"
#include "tagdata/strings/QXStringManager.h"

namespace QXTag {

// Puts the text of each string-id member into the member it names; shared by
// both readers.
class QXTagTranslationResolver {
public:
    // This record only. Id 0 leaves the target alone; without a table it becomes empty.
    static void Fill(QXTagData& record, const QXStringManager* stringManager);
    // This record and every record reachable from it.
    static void Resolve(QXTagData& record, const QXStringManager* stringManager);
};

} // namespace QXTag
