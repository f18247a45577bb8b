#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class QXPopupObject;

// Lets a template's buttons close or confirm the popup they belong to.
class QXPopupEvHandler : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;

    void OnClickClose();
    void OnClickCloseImmediate();
    void OnClickConfirm();

private:
    eng::Ref<QXPopupObject> m_PopupObject;
};
