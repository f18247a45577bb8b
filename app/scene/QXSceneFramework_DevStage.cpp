/*
 * Opens the requested stage on the first entry and moves on to the next level on each later one.
 * The statics carry the level from entry to entry, and SetStage starts afresh with its own level.
 */
#include "app/scene/QXSceneFramework_DevStage.h"

#include "app/scene/args/QXSceneArgumentData_Ingame.h"
#include "app/single/SGT.h"
#include "engine/io/Log.h"
#include "engine/task/Waits.h"
#include "meta/save/QXLocalDB.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"
#include "screens/field/data/QXFieldCategory.h"

#include <string>

void QXSceneFramework_DevStage::SetStage(QXFieldType fieldType, int level) {
    ms_FieldType = fieldType;
    ms_Level = level;
    ms_IsRequested = true;
    ms_IsEntered = false;
}

eng::Task QXSceneFramework_DevStage::OnLoadDone() {
    if (!ms_IsEntered) {
        if (QXLocalDB* localDB = Module::SGT<QXLocalDB>::Instance()) {
            localDB->Load();
        }
        ms_IsEntered = true;
    } else {
        // Back from a stage: the next one of its kind, or the first after the last.
        ++ms_Level;
        // With level 5 as the last, the entry after 4 opens 5, and the one after that finds no 6
        // and opens 1.
        if (QXFieldCategory::FindLoadedField(ms_FieldType, ms_Level) == nullptr) {
            ms_Level = 1;
        }
    }
    auto argument = std::make_shared<QXSceneArgumentData_Ingame>();
    argument->IngameSettingData = QXIngameDataFactory::CreateSettingData(ms_FieldType, ms_Level);
    // Without setting data the entry ends here, not marked ready and with no switch asked for.
    if (!argument->IngameSettingData) {
        eng::Log::Error("the stage cannot start: no stage " + std::to_string(ms_Level) + " of that kind");
        co_return;
    }
    SetReady(true);
    NextScene(QXSceneFramework::QXSceneType::InGame, argument, false, LoadingShowType::None);
    co_await eng::EndOfFrame();
}
