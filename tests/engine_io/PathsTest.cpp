/*
 * Checks how the settings, data and cache folders are worked out from environment variables, and
 * how an explicit override changes the data folder. The environment and the override belong to the
 * whole process, so the variables are set through scoped objects and the override is cleared by
 * hand.
 */
#include "engine/io/Paths.h"

#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The player's folders follow the XDG base directories, each through its own
// variable, with the home folder's defaults when it is unset, empty or relative.
TEST(PathsTest, SettingsAndDataFoldersFollowTheirXdgVariables) {
    struct Case {
        // Null stands for an unset variable, as opposed to one that is set but empty. Both lead to
        // the default under HOME.
        const char* m_Config;
        const char* m_Data;
        const char* m_Settings;
        const char* m_DataDir;
    };
    const Case cases[] = {
        {"/tmp/cfg", "/tmp/data", "/tmp/cfg/vorlamere", "/tmp/data/vorlamere"},
        {nullptr, nullptr, "/home/player/.config/vorlamere", "/home/player/.local/share/vorlamere"},
        {"", "", "/home/player/.config/vorlamere", "/home/player/.local/share/vorlamere"},
        {"relative/cfg", "relative", "/home/player/.config/vorlamere", "/home/player/.local/share/vorlamere"},
    };
    const ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Settings);
        const ScopedEnv config("XDG_CONFIG_HOME", c.m_Config);
        const ScopedEnv data("XDG_DATA_HOME", c.m_Data);
        EXPECT_EQ(eng::Paths::SettingsDir(), std::filesystem::path(c.m_Settings));
        // Holds only while no override of the data folder is in force, so a test that sets one
        // must clear it.
        EXPECT_EQ(eng::Paths::PersistentDataDir(), std::filesystem::path(c.m_DataDir));
    }
}

TEST(PathsTest, TheDataFolderOverrideLeavesTheSettingsFolderAlone) {
    const ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
    eng::Paths::SetPersistentDataDir("/tmp/elsewhere");
    EXPECT_EQ(eng::Paths::PersistentDataDir(), std::filesystem::path("/tmp/elsewhere"));
    EXPECT_EQ(eng::Paths::SettingsDir(), std::filesystem::path("/tmp/cfg/vorlamere"));
    // An empty path removes the override, and the variables decide again for later tests in this
    // process.
    eng::Paths::SetPersistentDataDir({});
}

TEST(PathsTest, TheCacheFolderFollowsTheBaseDirectoriesAndIgnoresARelativeOne) {
    const struct {
        const char* name;
        const char* cacheHome;
        const char* home;
        // Without either variable the cache goes below the current folder, under a name of its
        // own. A relative "cache" is not joined to anything but ignored, which gives
        // /home/player/.cache/vorlamere.
        std::filesystem::path folder;
    } cases[] = {
        {"cache home set", "/tmp/cache", "/home/player", "/tmp/cache/vorlamere"},
        {"cache home relative", "cache", "/home/player", "/home/player/.cache/vorlamere"},
        {"cache home empty", "", "/home/player", "/home/player/.cache/vorlamere"},
        {"only home", nullptr, "/home/player", "/home/player/.cache/vorlamere"},
        {"neither", nullptr, nullptr, std::filesystem::current_path() / "vorlamere-cache"},
    };
    for (const auto& c : cases) {
        // Scoped to one pass of the loop, so a case does not inherit the variables of the one
        // before.
        ScopedEnv cacheHome("XDG_CACHE_HOME", c.cacheHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(eng::Paths::CacheDir(), c.folder) << c.name;
    }
}

} // namespace
