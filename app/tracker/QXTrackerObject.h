/*
 * Base component for trackers: a subclass supplies Initialize and sets its type, which reads
 * MaxCount until then.
 */
#pragma once

#include "app/tracker/QXTrackerType.h"
#include "engine/core/Component.h"

class QXTrackerObject : public eng::Component {
public:
    virtual bool Initialize() = 0;

    QXTrackerType GetTrackerType() const { return m_TrackerType; }

protected:
    QXTrackerType m_TrackerType = QXTrackerType::MaxCount;
};
