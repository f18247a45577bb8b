/*
 * Gives each test its own temporary folder, a newly created manager and a captured log, and takes
 * them down again afterwards. Text data is read from the shared data folder, while the binary set
 * goes to the temporary one, so SaveBinarySet has to run before BootBinary can find anything. The
 * two boot helpers also switch the load type, Release for binary and Debug for text.
 */
#include "TagManagerFixture.h"

#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "platform/system/QXSystemInfo.h"
#include "tagdata/format/QXTagTextWriter.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagEditorPaths.h"

#include <unistd.h>

void TagManagerFixture::SetUp() {
    // Process id and test name together keep test processes running at the same time out of each
    // other's folders.
    m_Generated = std::filesystem::temp_directory_path() /
                  ("vorla_tagmanager_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_Generated);
    std::filesystem::create_directories(m_Generated);
    eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_TEST_DIR) / "data");
    eng::Paths::SetGeneratedResourcesDir(m_Generated);
    QXTag::QXTagEditorPaths::SetResourcesDir(m_Generated);
    eng::Resources::Reset();
    // The sink captures this fixture, so TearDown must take it off before the object is destroyed.
    eng::Log::SetSink([this](eng::LogLevel, std::string_view text) { m_Log.emplace_back(text); });
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Release);
    QXTag::QXGameTagBindings::Install();
    Module::SGT<QXTag::QXTagManager>::Create();
}

void TagManagerFixture::TearDown() {
    Module::SGT<QXTag::QXTagManager>::Clear();
    eng::Log::SetSink(nullptr);
    eng::Resources::Reset();
    std::filesystem::remove_all(m_Generated);
}

void TagManagerFixture::SaveBinarySet() {
    Manager().LoadTextDataFrom(QXTag::QXTagManager::TextRootPath, QXTag::TranslateType::ENG, true, 0);
    std::filesystem::path root = m_Generated / QXTag::QXTagManager::BinaryRootPath;
    // Appends to the file name itself; operator/ would start a new path component.
    root += ".bytes";
    ASSERT_TRUE(Manager().SaveBinary(root));
    Manager().Clear();
}

void TagManagerFixture::BootBinary(QXTag::TranslateType language) {
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Release);
    Manager().LoadBinaryRoot(QXTag::QXTagManager::BinaryRootPath, language, false, 0);
    Manager().QueueBinaryCategoryLoad();
    // StepBinaryLoad returns false once the load is over. The limit of 100 turns a load that never
    // finishes into a failure instead of a hang.
    for (int frame = 0; Manager().StepBinaryLoad(); ++frame) {
        ASSERT_LT(frame, 100) << "the load does not end";
    }
}

void TagManagerFixture::BootText(QXTag::TranslateType language) {
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
    Manager().LoadTextData(language, false, 0);
}

std::filesystem::path TagManagerFixture::BinaryFile(const std::string& name) const {
    return m_Generated / "Exteral Resources/Tag/Binary" / (name + ".bytes");
}

// Uid 25857 gives Stage/Stage_25857.bytes below the binary folder.
std::filesystem::path TagManagerFixture::StageFile(uint32_t uid) const {
    return BinaryFile("Stage/Stage_" + std::to_string(uid));
}

// Searches everything logged since the test began, or since m_Log was last cleared.
bool TagManagerFixture::Logged(const std::string& part) const {
    for (const std::string& line : m_Log) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string TagManagerFixture::Render(const QXTag::QXTagData& record) {
    return QXTag::QXTagTextWriter().WriteRecord(record, 0);
}
