#include "meta/contents/QXContentsLogic.h"

#include "meta/prefs/QXPlayerPrefLogic.h"
#include "puzzle/save/QXIngameLocalData.h"

void QXContentsLogic::ResetLocalData() {
    QXPlayerPrefLogic::ResetFlags();
    QXIngameLocalData::ResetAll();
}
