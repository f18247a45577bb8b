#include "meta/contents/QXContentsLogic.h"

#include "app/single/SGT.h"
#include "meta/option/QXOptionSystem.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "puzzle/save/QXIngameLocalData.h"

void QXContentsLogic::ResetLocalData() {
    QXPlayerPrefLogic::ResetFlags();
    QXIngameLocalData::ResetAll();
    // The new player is asked for a rating as if the game were new; the other options stay the device's.
    if (QXOptionSystem* options = Module::SGT<QXOptionSystem>::Instance(); options != nullptr) {
        options->SetAppEvaluateOption(QXOptionDefines::AppEvaluateShowType::FirstShow, "0");
    }
}
