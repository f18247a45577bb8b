#include "ingame_view/board/extras/QXUICellTypeObjectEx.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "toolkit/core/Widget.h"

void QXUICellTypeObjectEx::SetActive(bool active) {
    GetObject().SetActive(active);
}

bool QXUICellTypeObjectEx::GetActive() const {
    return GetObject().ActiveSelf();
}

void QXUICellTypeObjectEx::SetParent(eng::Transform* parent) {
    Module::Utils::QXTransform::AttachChildWithLayer(parent, &GetTransform());
    tk::Widget::RefreshPanels(GetObject());
}

void QXUICellTypeObjectEx::ResetInfo() {
    OnSetActiveHighDepth(true);
    OnResetInfo();
}
