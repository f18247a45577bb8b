/*
 * Gathers the children a layout should place and puts them in the requested order. The sorts are
 * stable, so children that compare equal keep their order under the parent.
 */
#include "toolkit/layout/LayoutSorting.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace tk {

void LayoutChildren::Collect(const eng::Transform& parent, bool hideInactive, LayoutSorting sorting,
                             const Compare& custom, std::vector<eng::Transform*>& out) {
    out.clear();
    for (eng::Transform* child : parent.Children()) {
        // Looks at the child's own flag only, so children of an inactive parent are still
        // collected.
        if (!hideInactive || child->GetObject().ActiveSelf()) {
            out.push_back(child);
        }
    }
    switch (sorting) {
    case LayoutSorting::Alphabetic:
        std::stable_sort(out.begin(), out.end(), [](const eng::Transform* a, const eng::Transform* b) {
            return a->GetObject().Name() < b->GetObject().Name();
        });
        break;
    case LayoutSorting::Horizontal:
        std::stable_sort(out.begin(), out.end(), [](const eng::Transform* a, const eng::Transform* b) {
            return a->LocalPosition().x < b->LocalPosition().x;
        });
        break;
    case LayoutSorting::Vertical:
        std::stable_sort(out.begin(), out.end(), [](const eng::Transform* a, const eng::Transform* b) {
            // Larger y comes first, which lists the children from top to bottom.
            return a->LocalPosition().y > b->LocalPosition().y;
        });
        break;
    case LayoutSorting::Custom:
        // Without a comparison function the children's own order stays. A given one must be a
        // strict weak ordering, as std::stable_sort requires.
        if (custom) {
            std::stable_sort(out.begin(), out.end(), custom);
        }
        break;
    default:
        break;
    }
}

} // namespace tk
