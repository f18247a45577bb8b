/*
 * Forwards messages to the engine log by severity and turns a failed assertion into a
 * std::logic_error, keeping no state.
 */
#include "app/debug/QXDebug.h"

#include "engine/io/Log.h"

#include <stdexcept>
#include <string>

bool QXDebug::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void QXDebug::Log(std::string_view message) {
    eng::Log::Info(message);
}

void QXDebug::LogWarning(std::string_view message) {
    eng::Log::Warning(message);
}

void QXDebug::LogError(std::string_view message) {
    eng::Log::Error(message);
}

void QXDebug::LogException(const std::exception& exception) {
    // An exception whose what() is "bad id" is logged as "exception: bad id", at error level.
    std::string line = "exception: ";
    line += exception.what();
    eng::Log::Error(line);
}

void QXDebug::Assert(bool condition) {
    if (!condition) {
        throw std::logic_error("assertion failed");
    }
}
