#include "ingame_view/board/extras/QXUICellTypeObjectEx_TutorialLocker.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/Tweener.h"
#include "ui/tween/QXTweenUtils.h"

VORLA_COMPONENT(QXUICellTypeObjectEx_TutorialLocker);

void QXUICellTypeObjectEx_TutorialLocker::Describe(eng::Fields& fields) {
    fields("m_twPulse", m_twPulse);
}

void QXUICellTypeObjectEx_TutorialLocker::OnResetInfo() {
    if (m_twPulse) {
        QXTweenUtils::Restart(*m_twPulse);
    }
}
