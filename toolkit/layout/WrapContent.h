#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace tk {

class ScrollView;

// Makes a few items stand for an endless (or index-bounded) list: items are
// lined up `m_ItemSize` apart along the scroll direction, and an item that
// scrolls more than half the row's length away from the window's centre jumps
// to the other end and is filled again for its new index.
class WrapContent : public eng::Component {
public:
    using InitializeItem = std::function<void(eng::Object& item, int wrapIndex, int realIndex)>;

    void Describe(eng::Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    // Lines the items up again from the first one.
    void SortItems();
    void Wrap();

    int m_ItemSize = 100;
    // Real indices stay within [min, max]; equal bounds mean no bounds.
    int m_MinIndex = 0;
    int m_MaxIndex = 0;
    InitializeItem m_OnInitializeItem;

private:
    ScrollView* GetScrollView();

    eng::Ref<ScrollView> m_ScrollView;
};

} // namespace tk
