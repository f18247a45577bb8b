#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/board/extras/QXUICellTypeObjectEx.h"

namespace tk {
class Tweener;
}

// A padlock over a cell that a tutorial step keeps closed; it pulses gently from
// the moment it shows.
class QXUICellTypeObjectEx_TutorialLocker : public QXUICellTypeObjectEx {
public:
    void Describe(eng::Fields& fields) override;

    QXUICellTypeObjectExType GetCellTypeObjectExType() const override {
        return QXUICellTypeObjectExType::TutorialLocker;
    }
    void OnResetInfo() override;

private:
    eng::Ref<tk::Tweener> m_twPulse;
};
