/*
 * Runs the tag compiler as a separate process through the shell and judges it by its exit status
 * and the files it leaves. One test holds its output tree against the one the manager's own binary
 * save makes from the same data; the other feeds it an altered copy and expects a failure status.
 * Both are skipped when the tool is not found at its path relative to the working directory.
 */
#include "TagManagerFixture.h"

#include "tagdata/format/QXTagFiles.h"

#include <cstdlib>
#include <map>

namespace {

// Keys are paths relative to the folder, so trees in different places compare equal when names and
// contents match, and one missing or extra file makes the maps differ.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), dir).generic_string()] =
                QXTag::QXTagFiles::ReadAll(entry.path());
        }
    }
    return files;
}

// The tests run in the build folder, beside the tools.
const std::filesystem::path kTagc = "tools/tagc/tagc";

} // namespace

TEST_F(TagManagerFixture, TagCompilerWritesExactlyTheSetThatTheBinarySaveWrites) {
    if (!std::filesystem::exists(kTagc)) {
        GTEST_SKIP() << "the tag compiler is not built";
    }
    SaveBinarySet();
    const auto compiled = m_Generated / "compiled";
    // A stale stage file from an earlier build must go.
    std::filesystem::create_directories(compiled / "Exteral Resources/Tag/Binary/Stage");
    QXTag::QXTagFiles::WriteAll(compiled / "Exteral Resources/Tag/Binary/Stage/Stage_1.bytes", "old");

    std::string command = kTagc.string();
    command += " '";
    command += (std::filesystem::path(VORLA_TEST_DIR) / "data").string();
    command += "' '";
    command += compiled.string();
    command += "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const auto saved = FilesBelow(m_Generated / "Exteral Resources");
    // Two empty trees would compare equal as well, so the set must first show more than 20 files.
    EXPECT_GT(saved.size(), 20u);
    EXPECT_TRUE(saved == FilesBelow(compiled / "Exteral Resources"));
}

TEST_F(TagManagerFixture, TagCompilerRefusesASetWhoseFieldNamesAMissingStage) {
    if (!std::filesystem::exists(kTagc)) {
        GTEST_SKIP() << "the tag compiler is not built";
    }
    const auto assets = m_Generated / "assets";
    std::filesystem::copy(std::filesystem::path(VORLA_TEST_DIR) / "data", assets,
                          std::filesystem::copy_options::recursive);
    const auto fieldFile = assets / "Exteral Resources/Tag/TagRoot_FieldCategory.txt";
    std::string fields = QXTag::QXTagFiles::ReadAll(fieldFile);
    // Both texts are seven characters long. If {26369} were not in the file, replace would throw
    // std::out_of_range rather than leave the set intact.
    fields.replace(fields.find("{26369}"), 7, "{31337}");
    QXTag::QXTagFiles::WriteAll(fieldFile, fields);

    std::string command = kTagc.string();
    command += " '";
    command += assets.string();
    command += "' '";
    command += (m_Generated / "out").string();
    command += "' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}
