#pragma once

#include <exception>
#include <string_view>

// The one wrapper the game logs through; lines go to the engine's log sink.
class QXDebug {
public:
    static bool IsDebugBuild();
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    // Throws std::logic_error when the condition is false, in every build.
    static void Assert(bool condition);
};
