/*
 * Lifts a widget group to another parent and depth and restores both from a home recorded before
 * the first move.
 */
#include "ingame_view/board/extras/QXUIBlockSelectModeObject.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Widget.h"

void QXUIBlockSelectModeObject::Describe(eng::Fields& fields) {
    fields("m_Panel", m_Panel);
}

void QXUIBlockSelectModeObject::Awake() {
    RememberHome();
}

void QXUIBlockSelectModeObject::RememberHome() {
    // The flag is separate from the parent because a null parent is a valid home. Recording once
    // keeps a later call from taking the lifted place for home.
    if (!m_HasHome) {
        m_HasHome = true;
        m_HomeParent = GetObject().Parent();
    }
    if (m_Panel && m_HomePanelDepth < 0) {
        m_HomePanelDepth = m_Panel->Depth();
    }
}

void QXUIBlockSelectModeObject::SetParent(eng::Transform* parent) {
    // Also covers a move that comes before Awake.
    RememberHome();
    GetTransform().SetParent(parent, true);
}

void QXUIBlockSelectModeObject::ReturnToParent() {
    RememberHome();
    // An object that had no parent goes back to having none.
    GetTransform().SetParent(m_HomeParent ? &m_HomeParent->GetTransform() : nullptr, true);
    SetPanelDepth(m_HomePanelDepth);
}

void QXUIBlockSelectModeObject::SetPanelDepth(int depth) {
    if (m_Panel) {
        m_Panel->SetDepth(depth);
    }
}

void QXUIBlockSelectModeObject::MarkParentAsChanged() {
    tk::Widget::RefreshPanels(GetObject());
}
