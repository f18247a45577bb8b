#include "ingame_view/board/extras/QXUICellTypeObjectEx_TutorialLocker.h"

#include "engine/templates/Fields.h"
#include "toolkit/tween/Tweener.h"
#include "ui/tween/QXTweenUtils.h"

void QXUICellTypeObjectEx_TutorialLocker::Describe(eng::Fields& fields) {
    fields("m_twPulse", m_twPulse);
}

void QXUICellTypeObjectEx_TutorialLocker::OnResetInfo() {
    if (m_twPulse) {
        QXTweenUtils::Restart(*m_twPulse);
    }
}
