/*
 * Moves the listed objects into a higher layer when the mode starts and sends them home when it
 * ends. Awake reads the layer's panel depth, which SetActive then builds on.
 */
#include "ingame_view/board/extras/QXUIBlockSelectModeGroup.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "ingame_view/board/extras/QXUIBlockSelectModeObject.h"
#include "toolkit/core/Panel.h"

QXUIBlockSelectModeGroup::QXUIBlockSelectModeGroup() {
    m_SelectBlockModeObjectList.reserve(ms_InitialCapacity);
}

void QXUIBlockSelectModeGroup::Describe(eng::Fields& fields) {
    fields("m_ParentTransform", m_ParentTransform);
    fields("m_SelectBlockModeObjectList", m_SelectBlockModeObjectList);
}

void QXUIBlockSelectModeGroup::Awake() {
    // Without a layer or a panel on it the depth stays 0, and lifted objects draw at 1.
    if (const tk::Panel* layer = m_ParentTransform ? m_ParentTransform->GetComponent<tk::Panel>() : nullptr) {
        m_LayerPanelDepth = layer->Depth();
    }
}

void QXUIBlockSelectModeGroup::SetActive(bool active) {
    // The group goes on before its objects move and off only after they are home.
    if (active) {
        GetObject().SetActive(true);
    }
    for (const eng::Ref<QXUIBlockSelectModeObject>& entry : m_SelectBlockModeObjectList) {
        QXUIBlockSelectModeObject* object = entry.Get();
        if (!object) {
            continue;
        }
        // An object whose flag is off is sent home even while the mode starts, so clearing a flag
        // takes effect at the next call.
        if (active && object->UseSelectModeFlag()) {
            object->SetParent(m_ParentTransform ? &m_ParentTransform->GetTransform() : nullptr);
            object->SetPanelDepth(m_LayerPanelDepth + 1);
        } else {
            object->ReturnToParent();
        }
        // Needed after either move, as the widgets may now belong to another panel.
        object->MarkParentAsChanged();
    }
    if (!active) {
        GetObject().SetActive(false);
    }
}
