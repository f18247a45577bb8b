/*
 * Passes log lines to one replaceable sink, kept in a function-local static so that it exists at
 * first use.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <utility>

namespace eng {
namespace {

void WriteToStderr(LogLevel level, std::string_view text) {
    static constexpr const char* kPrefix[] = {"[info] ", "[warning] ", "[error] "};
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // The level indexes kPrefix, so an unknown one becomes Error.
    if (level < LogLevel::Info || level >= LogLevel::MaxCount) {
        level = LogLevel::Error;
    }
    CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    if (!sink) {
        sink = WriteToStderr;
    }
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace eng
