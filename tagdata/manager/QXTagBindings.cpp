/*
 * Keeps one process-wide pointer to the game's bindings, not owned, null until Install sets it.
 */
#include "tagdata/manager/QXTagBindings.h"

namespace QXTag {

namespace {

const QXTagBindings* ms_Installed = nullptr;

} // namespace

void QXTagBindings::Install(const QXTagBindings* bindings) {
    ms_Installed = bindings;
}

const QXTagBindings* QXTagBindings::Installed() {
    return ms_Installed;
}

} // namespace QXTag
