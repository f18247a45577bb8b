#include "platform/analytics/QXAnalytics.h"

namespace {

QXAnalytics::Recorder& TheRecorder() {
    static QXAnalytics::Recorder recorder;
    return recorder;
}

} // namespace

void QXAnalytics::LogEvent(std::string_view name, const Params& params) {
    if (TheRecorder()) {
        TheRecorder()(std::string(name), params);
    }
}

void QXAnalytics::SetRecorder(Recorder recorder) {
    TheRecorder() = std::move(recorder);
}
