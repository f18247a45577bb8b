/*
 * Lists the enabled roots with the newest last, so disabling the newest brings back the one
 * before; with none, Current returns null.
 */
#include "toolkit/drag/DragDropRoot.h"

#include <algorithm>
#include <vector>

namespace tk {
namespace {

std::vector<DragDropRoot*>& Roots() {
    static std::vector<DragDropRoot*> roots;
    return roots;
}

} // namespace

void DragDropRoot::OnEnable() {
    Roots().push_back(this);
}

void DragDropRoot::OnDisable() {
    std::erase(Roots(), this);
}

DragDropRoot* DragDropRoot::Current() {
    return Roots().empty() ? nullptr : Roots().back();
}

} // namespace tk
