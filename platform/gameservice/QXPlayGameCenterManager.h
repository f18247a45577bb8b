#pragma once

#include "platform/gameservice/QXPlayGameCenter.h"
#include "platform/system/QXBuildPlatform.h"

#include <cstdint>
#include <memory>
#include <string>

// Holds the one game-services client (by SGT) and the once-per-run right of the
// intro to sign in by itself. Before Initialize, and after Release, there is no
// client: the player counts as signed out and every callback gets a failure.
class QXPlayGameCenterManager {
public:
    // The client of a build platform.
    static std::unique_ptr<QXPlayGameCenter> CreateClient(QXBuildPlatform platform);

    // The build platform's client, or the one given.
    void Initialize(std::unique_ptr<QXPlayGameCenter> client = nullptr);
    void Release();
    QXPlayGameCenter* GetClient() const { return m_Client.get(); }

    bool CanAutoSignIn() const { return m_AutoSignIn; }
    void ClearAutoSignIn() { m_AutoSignIn = false; }

    // "" while signed out.
    std::string GetUserID();
    bool IsSignedIn();
    void Authenticate(QXPlayGameCenter::FNAuthenticate callback, bool silent);
    void SignOut();
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     QXPlayGameCenter::FNResult callback);
    void ShowLeaderboardUI();
    void ShowLeaderboardUI(const std::string& leaderboardId);
    void ReportProgress(double progress, const std::string& achievementId,
                        QXPlayGameCenter::FNResult callback);
    void ShowAchievementsUI();
    void SaveCloud(const std::string& name, const std::string& data, QXPlayGameCenter::FNResult callback);
    void LoadCloud(const std::string& name, QXPlayGameCenter::FNLoadCloud callback);

private:
    bool m_AutoSignIn = true;
    std::unique_ptr<QXPlayGameCenter> m_Client;
};
