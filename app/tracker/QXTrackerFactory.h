#pragma once

#include "app/tracker/QXTrackerType.h"

class QXTrackerObject;

class QXTrackerFactory {
public:
    // No kind has a tracker yet.
    static QXTrackerObject* Create(QXTrackerType /*type*/) { return nullptr; }
};
