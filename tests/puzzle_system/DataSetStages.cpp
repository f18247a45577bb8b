/*
 * Brings the shipped game data up for the tests and takes it down again. Load points the engine at
 * the source tree's assets, installs the tag bindings and loads the text tables before it asks for
 * the field and stage categories. The singletons are shared, so the stage queries belong between
 * Load and Unload.
 */
#include "DataSetStages.h"

#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "meta/property/QXGamePropertyData.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/field/data/QXFieldData.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagManager.h"
#include "tests/puzzle_system/StageRun.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

void DataSetStages::Load() {
    eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "assets");
    eng::Resources::Reset();
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
    QXTag::QXGameTagBindings::Install();
    auto* manager = Module::SGT<QXTag::QXTagManager>::Create();
    // A failed ASSERT returns from Load alone: the steps below are skipped, but the code that
    // called Load carries on.
    ASSERT_NE(manager->LoadTextData(QXTag::TranslateType::ENG, false, 0), nullptr);
    ASSERT_NE(Module::SGT<QXFieldCategory>::Instance(), nullptr);
    ASSERT_NE(Module::SGT<QXStageCategory>::Instance(), nullptr);
    EnsureProperties();
}

void DataSetStages::EnsureProperties() {
    // The shipped tunables, as the boot loads them: stages lean on their snap sizes.
    if (Module::SGT<QXGamePropertyData>::Instance() == nullptr) {
        QXResources::Initialize();
        QXGamePropertyData* properties = QXGamePropertyData::Create();
        ASSERT_NE(properties, nullptr);
        // Stored only after the null check, so when Create fails the slot stays empty and the next
        // call tries again.
        Module::SGT<QXGamePropertyData>::Set(properties);
    }
}

void DataSetStages::Unload() {
    Module::SGT<QXGamePropertyData>::Destroy();
    Module::SGT<QXTag::QXTagManager>::Clear();
    eng::World::Get().Reset();
    eng::Resources::Reset();
}

std::unique_ptr<QXIngameSettingData> DataSetStages::Setting(QXFieldType fieldType, int level) {
    return QXIngameDataFactory::CreateSettingData(fieldType, level);
}

int DataSetStages::LargestNormalLevel() {
    // The array holds one pointer, to the normal list, so only normal fields compete. Without a
    // best field the answer is level 0.
    const QXFieldData* best =
        LargestField(std::array{&Module::SGT<QXFieldCategory>::Instance()->NormalFieldList});
    return best ? best->Level : 0;
}
