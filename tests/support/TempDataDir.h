#pragma once

#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// Points the persistent data directory at a fresh folder for one test, and the
// settings folder at "config" inside it; starts the preference store empty and
// collects log lines.
class TempDataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = std::filesystem::temp_directory_path() /
                ("vorla-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        eng::Paths::SetPersistentDataDir(m_Dir);
        m_ConfigHome.emplace("XDG_CONFIG_HOME", (m_Dir / "config").c_str());
        eng::Prefs::Reload();
        m_OldSink =
            eng::Log::SetSink([this](eng::LogLevel, std::string_view text) { m_Log.emplace_back(text); });
    }
    void TearDown() override {
        eng::Log::SetSink(m_OldSink);
        eng::Prefs::Reload();
        eng::Paths::SetPersistentDataDir({});
        m_ConfigHome.reset();
        std::filesystem::remove_all(m_Dir);
    }

    std::filesystem::path m_Dir;
    eng::Log::Sink m_OldSink;
    std::vector<std::string> m_Log;

private:
    std::optional<ScopedEnv> m_ConfigHome;
};
