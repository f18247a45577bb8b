/*
 * Makes an atomic write fail at two different steps and checks that the error text names the step,
 * and in the rename case the target too.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(FilesErrorTest, FailedWriteSaysWhichStepAndWhy) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vorla-files-error-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // This creates a folder with the very name the file should get.
    std::filesystem::create_directories(dir / "Saves" / "account.vlk");

    std::string error;
    // The target name is taken by a folder: the temporary is written, the rename fails.
    EXPECT_FALSE(eng::Files::WriteAtomic(dir / "Saves" / "account.vlk", "x", false, &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_NE(error.find("account.vlk"), std::string::npos) << error;
    // A failed rename must also clean up the temporary it had written.
    EXPECT_FALSE(std::filesystem::exists(eng::Files::TempPathFor(dir / "Saves" / "account.vlk")));

    // Cleared so that the next check cannot match text from the first failure.
    error.clear();
    ASSERT_TRUE(eng::Files::WriteAtomic(dir / "blocker", "a file, not a folder"));
    EXPECT_FALSE(eng::Files::WriteAtomic(dir / "blocker" / "f", "x", false, &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

} // namespace
