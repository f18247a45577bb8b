#include "platform/gameservice/QXGameCenterLogic.h"

#include "engine/io/Log.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "platform/gameservice/QXGameCenterDefines.h"
#include "platform/gameservice/QXPlayGameCenter.h"

#include <exception>

namespace {

QXPlayGameCenter*& TheClient() {
    static QXPlayGameCenter* client = nullptr;
    return client;
}

void LogFailure(const char* call, const std::exception& e) {
    std::string line = "game services: ";
    line += call;
    line += " failed: ";
    line += e.what();
    eng::Log::Warning(line);
}

} // namespace

bool QXGameCenterLogic::IsSignedIn() {
    return TheClient() != nullptr && TheClient()->IsSignedIn();
}

void QXGameCenterLogic::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> callback) {
    // A client calls back on every report, so a caller that wants no answer gets one that ignores it.
    if (!callback) {
        callback = [](bool) {};
    }
    if (!IsSignedIn() || leaderboardId.empty()) {
        callback(false);
        return;
    }
    try {
        TheClient()->ReportScore(score, leaderboardId, callback);
    } catch (const std::exception& e) {
        LogFailure("ReportScore", e);
        callback(false);
    }
}

void QXGameCenterLogic::ReportStarCount(std::int64_t score) {
    if (QXPlayerPrefLogic::IsDeveloperMode()) {
        return;
    }
    ReportScore(score, QXGameCenterDefines::StarCountLeaderboardID, [](bool) {});
}

void QXGameCenterLogic::SaveCloud(const std::string& name, const std::string& data,
                                  std::function<void(bool)> callback) {
    if (!IsSignedIn()) {
        callback(false);
        return;
    }
    try {
        TheClient()->SaveCloud(name, data, callback);
    } catch (const std::exception& e) {
        LogFailure("SaveCloud", e);
        callback(false);
    }
}

void QXGameCenterLogic::LoadCloud(const std::string& name, std::function<void(bool, std::string)> callback) {
    if (!IsSignedIn()) {
        callback(false, "");
        return;
    }
    try {
        TheClient()->LoadCloud(name, callback);
    } catch (const std::exception& e) {
        LogFailure("LoadCloud", e);
        callback(false, "");
    }
}

void QXGameCenterLogic::SetClient(QXPlayGameCenter* client) {
    TheClient() = client;
}
