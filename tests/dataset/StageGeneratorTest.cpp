/*
 * Runs the stage generator as a separate program, writing into a temporary folder named after the
 * process id, and compares the result byte for byte with the checked-in stage files.
 */
#include "tagdata/format/QXTagFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

std::map<std::string, std::string> FilesIn(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = QXTag::QXTagFiles::ReadAll(entry.path());
        }
    }
    return files;
}

// The tests run in the build folder, beside the tools.
const std::filesystem::path kStagegen = "tools/stagegen/stagegen";

} // namespace

TEST(StageGeneratorTest, RegeneratingTheSetGivesExactlyTheCheckedInFiles) {
    if (!std::filesystem::exists(kStagegen)) {
        GTEST_SKIP() << "the stage generator is not built";
    }
    const auto out =
        std::filesystem::temp_directory_path() / ("vorla_stagegen_" + std::to_string(::getpid()));
    // Files left from an earlier run under the same process id would upset the count below.
    std::filesystem::remove_all(out);
    std::string command = kStagegen.string();
    command += " '";
    command += out.string();
    command += "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const auto made = FilesIn(out);
    const auto checkedIn = FilesIn(std::filesystem::path(VORLA_SOURCE_DIR) / "assets/Exteral Resources/Tag");
    // Both sets are in memory by now, so the folder can go before an assertion ends the test
    // early.
    std::filesystem::remove_all(out);
    ASSERT_EQ(made.size(), checkedIn.size());
    // With equal counts, finding all checked-in names also rules out extra files.
    for (const auto& [name, bytes] : checkedIn) {
        const auto it = made.find(name);
        ASSERT_NE(it, made.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name << " differs from what the generator writes";
    }
}
