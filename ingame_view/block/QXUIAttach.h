#pragma once

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "toolkit/core/Widget.h"

// Puts a part of a tile look under its new parent with a reset local pose. Its
// widgets keep the panel they first found, so they look for the new one.
inline void QXUIAttach(eng::Object* parent, eng::Object& child) {
    if (parent == nullptr) {
        return;
    }
    Module::Utils::QXTransform::AttachChild(&parent->GetTransform(), &child.GetTransform());
    tk::Widget::RefreshPanels(child);
}
