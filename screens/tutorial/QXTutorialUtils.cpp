/*
 * Passes a completed action to the registered tutorial system by type alone; without a system the
 * answer is false.
 */
#include "screens/tutorial/QXTutorialUtils.h"

#include "screens/tutorial/QXTutorialSystem.h"

bool QXTutorialUtils::TryCompleteSequence(QXTutorialSequenceCompleteType completeType, int /*value1*/,
                                          int /*value2*/) {
    QXTutorialSystem* system = QXTutorialSystem::GetInstance();
    return system != nullptr && system->TryNextSequence(completeType);
}
