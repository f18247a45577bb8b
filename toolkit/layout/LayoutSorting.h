#pragma once

#include <functional>
#include <vector>

namespace eng {
class Transform;
}

namespace tk {

enum class LayoutSorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4, MaxCount = 5 };

// The children a grid or a table lays out, in layout order: the active ones
// only when `hideInactive`, sorted as asked (left to right, top to bottom).
class LayoutChildren {
public:
    using Compare = std::function<bool(const eng::Transform*, const eng::Transform*)>;
    static void Collect(const eng::Transform& parent, bool hideInactive, LayoutSorting sorting,
                        const Compare& custom, std::vector<eng::Transform*>& out);
};

} // namespace tk
