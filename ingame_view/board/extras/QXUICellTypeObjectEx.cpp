/*
 * Switches, parents and resets the object it sits on, leaving what a reset means to the hooks of
 * the derived kind.
 */
#include "ingame_view/board/extras/QXUICellTypeObjectEx.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"

void QXUICellTypeObjectEx::SetActive(bool active) {
    GetObject().SetActive(active);
}

bool QXUICellTypeObjectEx::GetActive() const {
    return GetObject().ActiveSelf();
}

void QXUICellTypeObjectEx::SetParent(eng::Transform* parent) {
    Module::Utils::QXTransform::AttachChildWithLayer(parent, &GetTransform());
}

void QXUICellTypeObjectEx::ResetInfo() {
    // The lift comes first, so a kind's OnResetInfo runs with the high-depth hook already called.
    OnSetActiveHighDepth(true);
    OnResetInfo();
}
