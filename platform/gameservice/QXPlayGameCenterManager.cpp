/*
 * Owns the one game-services client and forwards each request to it. Initialize must come first to
 * install a client; until then requests with a callback are answered false within the call, and
 * the others do nothing. The client's own answers and exceptions pass through untouched, so
 * limiting a callback to one answer is left to the caller.
 */
#include "platform/gameservice/QXPlayGameCenterManager.h"

#include "platform/gameservice/QXPlayGameCenter_Editor.h"
#include "platform/gameservice/QXPlayGameCenter_Local.h"
#include "platform/system/QXSystemInfo.h"

#include <utility>

namespace {

// Without a client every request fails at once; a caller may want no answer.
template <typename Callback, typename... Rest> void Fail(const Callback& callback, Rest... rest) {
    // The extra arguments follow the false, so one helper fits both the plain result and the
    // callbacks that also carry a string.
    if (callback) {
        callback(false, rest...);
    }
}

} // namespace

// Every platform other than Editor gets the local client.
std::unique_ptr<QXPlayGameCenter> QXPlayGameCenterManager::CreateClient(QXBuildPlatform platform) {
    if (platform == QXBuildPlatform::Editor) {
        return std::make_unique<QXPlayGameCenter_Editor>();
    }
    return std::make_unique<QXPlayGameCenter_Local>();
}

void QXPlayGameCenterManager::Initialize(std::unique_ptr<QXPlayGameCenter> client) {
    // A client handed in takes precedence over the platform's own, which lets a caller substitute
    // one. Either way m_Client is set before its Initialize runs.
    m_Client = client ? std::move(client) : CreateClient(QXSystemInfo::GetBuildPlatform());
    m_Client->Initialize();
}

void QXPlayGameCenterManager::Release() {
    if (m_Client) {
        // The client is told to release but stays held, so later calls still reach it.
        m_Client->Release();
    }
}

std::string QXPlayGameCenterManager::GetUserID() {
    // A true IsSignedIn also proves that m_Client is set. A signed-out player has an empty id.
    return IsSignedIn() ? m_Client->GetUserID() : std::string();
}

bool QXPlayGameCenterManager::IsSignedIn() {
    return m_Client && m_Client->IsSignedIn();
}

void QXPlayGameCenterManager::Authenticate(QXPlayGameCenter::FNAuthenticate callback, bool silent) {
    if (!m_Client) {
        // The empty text fills the message parameter of the callback.
        Fail(callback, "");
        return;
    }
    m_Client->Authenticate(std::move(callback), silent);
}

void QXPlayGameCenterManager::SignOut() {
    if (m_Client) {
        m_Client->SignOut();
    }
}

void QXPlayGameCenterManager::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                          QXPlayGameCenter::FNResult callback) {
    if (!m_Client) {
        Fail(callback);
        return;
    }
    m_Client->ReportScore(score, leaderboardId, std::move(callback));
}

// There is no callback to report through, so without a client the request is silently dropped, as
// in the other calls that show a screen.
void QXPlayGameCenterManager::ShowLeaderboardUI() {
    if (m_Client) {
        m_Client->ShowLeaderboardUI();
    }
}

void QXPlayGameCenterManager::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (m_Client) {
        m_Client->ShowLeaderboardUI(leaderboardId);
    }
}

void QXPlayGameCenterManager::ReportProgress(double progress, const std::string& achievementId,
                                             QXPlayGameCenter::FNResult callback) {
    if (!m_Client) {
        Fail(callback);
        return;
    }
    m_Client->ReportProgress(progress, achievementId, std::move(callback));
}

void QXPlayGameCenterManager::ShowAchievementsUI() {
    if (m_Client) {
        m_Client->ShowAchievementsUI();
    }
}

void QXPlayGameCenterManager::SaveCloud(const std::string& name, const std::string& data,
                                        QXPlayGameCenter::FNResult callback) {
    if (!m_Client) {
        Fail(callback);
        return;
    }
    // Name and data go on unchecked; the callback is moved, so it must not be used here after this
    // line.
    m_Client->SaveCloud(name, data, std::move(callback));
}

void QXPlayGameCenterManager::LoadCloud(const std::string& name, QXPlayGameCenter::FNLoadCloud callback) {
    if (!m_Client) {
        // The failure carries an empty string in place of the loaded data.
        Fail(callback, "");
        return;
    }
    m_Client->LoadCloud(name, std::move(callback));
}
