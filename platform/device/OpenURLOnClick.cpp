/*
 * Turns a click into an opened link: the label beside it maps the pointer's last world position to
 * a URL, and a non-empty one goes to QXURLOpener.
 */
#include "platform/device/OpenURLOnClick.h"

#include "platform/device/QXURLOpener.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/widgets/Label.h"

void OpenURLOnClick::OnClick() {
    tk::Label* label = GetComponent<tk::Label>();
    if (label == nullptr) {
        return;
    }
    const std::string url = label->GetUrlAtPosition(tk::EventSystem::LastWorldPosition());
    if (!url.empty()) {
        QXURLOpener::Open(url);
    }
}
