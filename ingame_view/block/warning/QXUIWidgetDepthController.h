#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace tk {
class Widget;
}

// Lifts or lowers every widget of a tile look by one offset while keeping their
// order among themselves: the offset replaces the last one instead of adding to it.
class QXUIWidgetDepthController : public eng::Component {
public:
    void OnDestroy() override;

    // Every widget below the object, inactive ones too, with its depth now as its base.
    void CalcWidgetList();
    void ModDepth(int offset);
    void ResetDepth();

private:
    struct Entry {
        eng::Ref<tk::Widget> m_Widget;
        int m_BaseDepth = 0;
    };
    static constexpr std::size_t ms_ListCapacity = 16;

    void Apply();

    std::vector<Entry> m_WidgetList;
    int m_Offset = 0;
};
