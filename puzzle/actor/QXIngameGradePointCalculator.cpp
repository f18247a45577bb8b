/*
 * Keeps a borrowed pointer to the stage info and ignores the actor manager.
 */
#include "puzzle/actor/QXIngameGradePointCalculator.h"

bool QXIngameGradePointCalculator::Initialize(const QXIngameActorManager*, const QXIngameInfoData* infoData) {
    m_InfoData = infoData;
    return true;
}
