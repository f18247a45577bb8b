/*
 * Describes its pulse tweener as a field and restarts it on each reset; with no tweener set, a
 * reset does nothing.
 */
#include "ingame_view/board/extras/QXUICellTypeObjectEx_TutorialLocker.h"

#include "engine/templates/Fields.h"
#include "ingame_view/block/QXUITweenRestart.h"
#include "toolkit/tween/Tweener.h"

void QXUICellTypeObjectEx_TutorialLocker::Describe(eng::Fields& fields) {
    fields("m_twPulse", m_twPulse);
}

void QXUICellTypeObjectEx_TutorialLocker::OnResetInfo() {
    if (m_twPulse) {
        QXUITweenRestart(*m_twPulse);
    }
}
