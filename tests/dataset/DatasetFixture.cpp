/*
 * Sets up the tag manager on the repository's data for each test and offers the ways to load it.
 * SetUp points the engine's paths at the assets and at a private temporary folder, then creates
 * the manager; TearDown undoes this in reverse. A test boots from text directly, while a binary
 * boot needs SaveBinarySet first, since that writes the files BootBinary reads.
 */
#include "DatasetFixture.h"

#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "platform/system/QXSystemInfo.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagEditorPaths.h"

#include <unistd.h>

void DatasetFixture::SetUp() {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    m_Generated = std::filesystem::temp_directory_path() /
                  ("vorla_dataset_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was stopped before TearDown may have left a folder of the same name.
    std::filesystem::remove_all(m_Generated);
    std::filesystem::create_directories(m_Generated);
    eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "assets");
    eng::Paths::SetGeneratedResourcesDir(m_Generated);
    QXTag::QXTagEditorPaths::SetResourcesDir(m_Generated);
    eng::Resources::Reset();
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
    QXTag::QXGameTagBindings::Install();
    Module::SGT<QXTag::QXTagManager>::Create();
}

void DatasetFixture::TearDown() {
    Module::SGT<QXTag::QXTagManager>::Clear();
    eng::Resources::Reset();
    std::filesystem::remove_all(m_Generated);
}

std::filesystem::path DatasetFixture::TextFolder() {
    return std::filesystem::path(VORLA_SOURCE_DIR) / "assets/Exteral Resources/Tag";
}

void DatasetFixture::LoadEditorText() {
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
    // A failed ASSERT returns from this helper only; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(
        Manager().LoadTextDataFrom(QXTag::QXTagManager::TextRootPath, QXTag::TranslateType::ENG, true, 0));
}

void DatasetFixture::SaveBinarySet() {
    LoadEditorText();
    std::filesystem::path root = m_Generated / QXTag::QXTagManager::BinaryRootPath;
    // += adds the extension to the last name, where /= would make it a name inside a folder.
    root += ".bytes";
    ASSERT_TRUE(Manager().SaveBinary(root));
    // The manager is emptied so that a later boot has to read the saved files rather than find the
    // editor's data.
    Manager().Clear();
}

void DatasetFixture::BootBinary(QXTag::TranslateType language) {
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Release);
    Manager().LoadBinaryRoot(QXTag::QXTagManager::BinaryRootPath, language, false, 0);
    Manager().QueueBinaryCategoryLoad();
    // The load goes in steps, as over the frames of a game, and StepBinaryLoad returns true while
    // there is more to do. The bound turns a load that never ends into a failure instead of a
    // hang.
    for (int frame = 0; Manager().StepBinaryLoad(); ++frame) {
        ASSERT_LT(frame, 100) << "the load does not end";
    }
}

void DatasetFixture::BootText(QXTag::TranslateType language) {
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
    Manager().LoadTextData(language, false, 0);
}
