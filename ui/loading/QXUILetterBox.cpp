#include "ui/loading/QXUILetterBox.h"

#include "app/resources/QXResources.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "meta/prefs/QXPlayerPrefLogic.h"

#include <string>

VORLA_COMPONENT(QXUILetterBox);

QXUILetterBox* QXUILetterBox::Create() {
    const auto source = QXResources::Load<eng::ObjectTemplate>(TemplatePath);
    eng::Object* clone = source ? eng::Instantiate(*source) : nullptr;
    QXUILetterBox* box = clone != nullptr ? clone->GetComponent<QXUILetterBox>() : nullptr;
    if (box == nullptr) {
        std::string text = "letterbox: no QXUILetterBox in the template \"";
        text += TemplatePath;
        text += "\"";
        eng::Log::Error(text);
    }
    return box;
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
