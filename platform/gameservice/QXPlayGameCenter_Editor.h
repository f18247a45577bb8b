#pragma once

#include "platform/gameservice/QXPlayGameCenter.h"

// The editor's stand-in: the player is the game properties' test account, the
// saved games are preference strings, and nothing reaches a service.
class QXPlayGameCenter_Editor : public QXPlayGameCenter {
public:
    std::string GetUserID() override;
    void Initialize() override {}
    void Release() override {}
    bool IsSignedIn() override;
    void Authenticate(FNAuthenticate callback, bool silent) override;
    void SignOut() override { m_SignedIn = false; }
    void ReportScore(std::int64_t, const std::string&, FNResult) override {}
    void ShowLeaderboardUI() override {}
    void ShowLeaderboardUI(const std::string&) override {}
    void ReportProgress(double progress, const std::string& achievementId, FNResult callback) override;
    void ShowAchievementsUI() override {}
    void LoadTopScores(const std::string& leaderboardId, FNTopScores callback) override;
    void SaveCloud(const std::string& name, const std::string& data, FNResult callback) override;
    void LoadCloud(const std::string& name, FNLoadCloud callback) override;

private:
    bool m_SignedIn = false;
};
