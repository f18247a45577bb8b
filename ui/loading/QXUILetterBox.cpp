/*
 * Clones the frame from its template and shows or hides the developer marker. The marker follows
 * the stored preference only when UpdateDevelopMode is called, so call it again after the
 * preference changes.
 */
#include "ui/loading/QXUILetterBox.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "meta/prefs/QXPlayerPrefLogic.h"

QXUILetterBox* QXUILetterBox::Create() {
    return QXPrefabComponent::InstantiateResource<QXUILetterBox>(TemplatePath);
}

void QXUILetterBox::Describe(eng::Fields& fields) {
    fields("m_GlobalLightParent", m_GlobalLightParent);
    fields("m_DevelopMode", m_DevelopMode);
}

void QXUILetterBox::UpdateDevelopMode() {
    if (m_DevelopMode) {
        m_DevelopMode->SetActive(QXPlayerPrefLogic::IsDeveloperMode());
    }
}
