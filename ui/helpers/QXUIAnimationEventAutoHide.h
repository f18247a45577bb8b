#pragma once

#include "ui/helpers/QXUIAnimationEvent.h"

// A relay whose view hides itself once its clip has ended.
class QXUIAnimationEventAutoHide : public QXUIAnimationEvent {
public:
    void OnEndAnimationEvent() override;
};
