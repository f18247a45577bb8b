#include "engine/io/Paths.h"

#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The player's folders follow the XDG base directories, each through its own
// variable, with the home folder's defaults when it is unset, empty or relative.
TEST(PathsTest, SettingsAndDataFoldersFollowTheirXdgVariables) {
    struct Case {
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
        EXPECT_EQ(eng::Paths::PersistentDataDir(), std::filesystem::path(c.m_DataDir));
    }
}

TEST(PathsTest, TheDataFolderOverrideLeavesTheSettingsFolderAlone) {
    const ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
    eng::Paths::SetPersistentDataDir("/tmp/elsewhere");
    EXPECT_EQ(eng::Paths::PersistentDataDir(), std::filesystem::path("/tmp/elsewhere"));
    EXPECT_EQ(eng::Paths::SettingsDir(), std::filesystem::path("/tmp/cfg/vorlamere"));
    eng::Paths::SetPersistentDataDir({});
}

} // namespace
