#pragma once

#include "platform/gameservice/QXPlayGameCenter.h"

#include <filesystem>
#include <memory>
#include <string>

// The desktop's game service: one local player whose id is made on the first
// run and kept, saved games as one file per player and name, reports that
// always succeed and views that only log. Every answer comes on a later frame.
class QXPlayGameCenter_Local : public QXPlayGameCenter {
public:
    static constexpr const char* ClientName = "GameServices";

    std::string GetUserID() override;
    void Initialize() override;
    void Release() override {}
    bool IsSignedIn() override { return m_SignedIn; }
    void Authenticate(FNAuthenticate callback, bool silent) override;
    void SignOut() override { m_SignedIn = false; }
    void ReportScore(std::int64_t score, const std::string& leaderboardId, FNResult callback) override;
    void ShowLeaderboardUI() override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;
    void ReportProgress(double progress, const std::string& achievementId, FNResult callback) override;
    void ShowAchievementsUI() override;
    void LoadTopScores(const std::string& leaderboardId, FNTopScores callback) override;
    void SaveCloud(const std::string& name, const std::string& data, FNResult callback) override;
    void LoadCloud(const std::string& name, FNLoadCloud callback) override;

    // Whether the player accepts the next sign-ins (a person at the service's
    // sign-in screen); a refused one answers as a cancelled sign-in.
    void SetSignInAccepted(bool accepted) { m_SignInAccepted = accepted; }

    // The saved game's file; empty for a name that cannot be one.
    std::filesystem::path SavedGamePath(const std::string& name) const;

private:
    void Answer(std::function<void()> answer) const;

    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
    std::string m_PlayerID;
    bool m_SignedIn = false;
    bool m_SignInAccepted = true;
};
