/*
 * Writes the current content width and height to the widget on every update, and does nothing
 * without a widget.
 */
#include "ui/screen/QXUIScreenSizeSyncer.h"

#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"
#include "ui/screen/QXSafeRect.h"

void QXUIScreenSizeSyncer::Describe(eng::Fields& fields) {
    fields("m_Widget", m_Widget);
}

void QXUIScreenSizeSyncer::Update() {
    if (m_Widget) {
        m_Widget->SetDimensions(QXSafeRect::GetContentWidth(), QXSafeRect::GetContentHeight());
    }
}
