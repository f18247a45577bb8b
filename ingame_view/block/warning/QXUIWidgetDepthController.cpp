/*
 * Shifts widget depths from recorded bases. Call CalcWidgetList first and while the offset is 0,
 * since the depths it reads become the bases. Bases 5 and 7 with offset 10 give 15 and 17; a
 * following offset of 20 gives 25 and 27, and ResetDepth restores 5 and 7.
 */
#include "ingame_view/block/warning/QXUIWidgetDepthController.h"

#include "engine/core/Object.h"
#include "toolkit/core/Widget.h"

void QXUIWidgetDepthController::OnDestroy() {
    m_WidgetList.clear();
}

void QXUIWidgetDepthController::CalcWidgetList() {
    m_WidgetList.clear();
    m_WidgetList.reserve(ms_ListCapacity);
    std::vector<tk::Widget*> widgets;
    GetObject().GetComponentsInChildren(widgets, true);
    for (tk::Widget* widget : widgets) {
        m_WidgetList.push_back({eng::Ref<tk::Widget>(widget), widget->Depth()});
    }
}

void QXUIWidgetDepthController::ModDepth(int offset) {
    if (offset == m_Offset) {
        return;
    }
    m_Offset = offset;
    Apply();
}

void QXUIWidgetDepthController::ResetDepth() {
    if (m_Offset == 0) {
        return;
    }
    m_Offset = 0;
    Apply();
}

void QXUIWidgetDepthController::Apply() {
    for (const Entry& entry : m_WidgetList) {
        if (tk::Widget* widget = entry.m_Widget.Get()) {
            widget->SetDepth(entry.m_BaseDepth + m_Offset);
        }
    }
}
