#include "engine/io/Paths.h"

#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace {

TEST(PathsTest, TheCacheFolderFollowsTheBaseDirectoriesAndIgnoresARelativeOne) {
    const struct {
        const char* name;
        const char* cacheHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"cache home set", "/tmp/cache", "/home/player", "/tmp/cache/vorlamere"},
        {"cache home relative", "cache", "/home/player", "/home/player/.cache/vorlamere"},
        {"cache home empty", "", "/home/player", "/home/player/.cache/vorlamere"},
        {"only home", nullptr, "/home/player", "/home/player/.cache/vorlamere"},
        {"neither", nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        ScopedEnv cacheHome("XDG_CACHE_HOME", c.cacheHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(eng::Paths::CacheDir(), c.folder) << c.name;
    }
}

} // namespace
