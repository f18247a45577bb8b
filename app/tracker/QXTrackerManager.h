/*
 * Holds the list of tracker references, which callers can read but change only by emptying it
 * whole.
 */
#pragma once

#include "app/tracker/QXTrackerObject.h"
#include "engine/core/Ref.h"

#include <vector>

class QXTrackerManager {
public:
    const std::vector<eng::Ref<QXTrackerObject>>& Trackers() const { return m_TrackerList; }
    void Clear() { m_TrackerList.clear(); }

private:
    std::vector<eng::Ref<QXTrackerObject>> m_TrackerList;
};
