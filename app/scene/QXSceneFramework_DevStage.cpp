#include "app/scene/QXSceneFramework_DevStage.h"

#include "app/scene/args/QXSceneArgumentData_Ingame.h"
#include "app/single/SGT.h"
#include "engine/io/Log.h"
#include "engine/task/Waits.h"
#include "meta/save/QXLocalDB.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"

#include <string>

void QXSceneFramework_DevStage::SetStage(QXFieldType fieldType, int level) {
    ms_FieldType = fieldType;
    ms_Level = level;
    ms_IsRequested = true;
}

eng::Task QXSceneFramework_DevStage::OnLoadDone() {
    if (QXLocalDB* localDB = Module::SGT<QXLocalDB>::Instance()) {
        localDB->Load();
    }
    auto argument = std::make_shared<QXSceneArgumentData_Ingame>();
    argument->IngameSettingData = QXIngameDataFactory::CreateSettingData(ms_FieldType, ms_Level);
    if (!argument->IngameSettingData) {
        eng::Log::Error("the stage cannot start: no stage " + std::to_string(ms_Level) + " of that kind");
        co_return;
    }
    SetReady(true);
    NextScene(QXSceneFramework::QXSceneType::InGame, argument, false, LoadingShowType::None);
    co_await eng::EndOfFrame();
}
