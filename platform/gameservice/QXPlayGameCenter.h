#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One row of a leaderboard as the service reports it.
struct QXPlayGameCenterScore {
    std::string m_PlayerID;
    std::int64_t m_Value = 0;
    std::int64_t m_Rank = 0;
};

// A game-services client: sign-in, the leaderboard, achievements and the saved
// games that keep the cloud copies of the save records. Authenticate, SaveCloud
// and LoadCloud call back once, on the main thread.
class QXPlayGameCenter {
public:
    using FNAuthenticate = std::function<void(bool success, std::string message)>;
    using FNResult = std::function<void(bool)>;
    using FNLoadCloud = std::function<void(bool, std::string)>;
    using FNTopScores = std::function<void(std::optional<std::vector<QXPlayGameCenterScore>>)>;

    virtual ~QXPlayGameCenter() = default;

    virtual std::string GetUserID() = 0;
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual bool IsSignedIn() = 0;
    virtual void Authenticate(FNAuthenticate callback, bool silent) = 0;
    virtual void SignOut() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, FNResult callback) = 0;
    // Every leaderboard.
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void ReportProgress(double progress, const std::string& achievementId, FNResult callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    // Nothing when no data came back.
    virtual void LoadTopScores(const std::string& leaderboardId, FNTopScores callback) = 0;
    virtual void SaveCloud(const std::string& name, const std::string& data, FNResult callback) = 0;
    virtual void LoadCloud(const std::string& name, FNLoadCloud callback) = 0;
};
