/*
 * Makes a scatter cell view from its prefab and keeps its one widget square; coordinates and
 * placement come from the base class.
 */
#include "ingame_view/board/QXUICellObject_Space.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"

QXUICellObject_Space* QXUICellObject_Space::Create() {
    return QXPrefabComponent::InstantiateResource<QXUICellObject_Space>(TemplatePath);
}

void QXUICellObject_Space::Describe(eng::Fields& fields) {
    fields("m_Widget", m_Widget);
}

void QXUICellObject_Space::SetSpriteSize(int size) {
    if (m_Widget) {
        m_Widget->SetDimensions(size, size);
    }
}
