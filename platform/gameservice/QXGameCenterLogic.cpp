#include "platform/gameservice/QXGameCenterLogic.h"

#include "engine/io/Log.h"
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
