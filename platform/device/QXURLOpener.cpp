#include "platform/device/QXURLOpener.h"

#include <utility>

namespace {

QXURLOpener::Opener& TheOpener() {
    static QXURLOpener::Opener opener;
    return opener;
}

} // namespace

bool QXURLOpener::Open(const std::string& url) {
    if (url.empty() || !TheOpener()) {
        return false;
    }
    return TheOpener()(url);
}

void QXURLOpener::SetOpener(Opener opener) {
    TheOpener() = std::move(opener);
}
