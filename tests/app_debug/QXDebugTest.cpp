/*
 * Swaps the process-wide log sink for one that records level and text, writes one line through
 * each logging helper and compares the recording with the expected severities. Assertions are
 * checked by the exception they throw.
 */
#include "app/debug/QXDebug.h"

#include "engine/io/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(QXDebugTest, LinesReachTheLogWithTheirSeverity) {
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
    auto previous = eng::Log::SetSink(
        [&](eng::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    QXDebug::Log("one");
    QXDebug::LogWarning("two");
    QXDebug::LogError("three");
    QXDebug::LogException(std::runtime_error("four"));
    // The recording sink refers to the local vector, so the earlier sink goes back before that
    // vector leaves scope.
    eng::Log::SetSink(std::move(previous));

    const std::vector<std::pair<eng::LogLevel, std::string>> expected = {
        {eng::LogLevel::Info, "one"},
        {eng::LogLevel::Warning, "two"},
        {eng::LogLevel::Error, "three"},
        {eng::LogLevel::Error, "exception: four"},
    };
    EXPECT_EQ(lines, expected);
}

TEST(QXDebugTest, AssertThrowsOnlyWhenFalse) {
    EXPECT_NO_THROW(QXDebug::Assert(true));
    EXPECT_THROW(QXDebug::Assert(false), std::logic_error);
}

} // namespace
