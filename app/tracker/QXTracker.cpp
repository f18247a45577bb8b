/*
 * Creates the single tracker manager at start-up; on release, empties its tracker list first if it
 * exists, then destroys it.
 */
#include "app/tracker/QXTracker.h"

#include "app/single/SGT.h"
#include "app/tracker/QXTrackerManager.h"

bool QXTracker::Initialize() {
    Module::SGT<QXTrackerManager>::Create();
    return true;
}

void QXTracker::Release() {
    if (QXTrackerManager* manager = Module::SGT<QXTrackerManager>::Instance(); manager != nullptr) {
        manager->Clear();
    }
    Module::SGT<QXTrackerManager>::Destroy();
}
