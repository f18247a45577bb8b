#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The game services' rules: when to sign in and what a sign-in brings along
// (the service id on the account, the purchase upload, the account merge), and
// guards for a signed-out player, who gets a failure through the callback.
// Every callback is answered once, also by a client that answers twice or
// throws after answering; an empty callback is no fault.
class QXGameCenterLogic {
public:
    static bool IsSignedIn();
    static void Authenticate(std::function<void(bool)> callback);
    static void SignIn(std::function<void(bool)> callback);
    // At most once per run, after the first login of a new account.
    static void AutoSignInAtIntro();
    // At most once per run, after the login of an account that signed in before.
    static void AutoSignInIfLinked();
    static void SignOut();

    static void ReportScore(std::int64_t score, const std::string& leaderboardId,
                            std::function<void(bool)> callback);
    // Scores made with the developer tools stay off the leaderboard.
    static void ReportStarCount(std::int64_t score);
    // A signed-out player signs in first, and the board then shows the current stars.
    static void ShowLeaderboard();
    static void ShowLeaderboardById(const std::string& leaderboardId);
    static void ReportProgress(double progress, const std::string& achievementId,
                               std::function<void(bool)> callback);
    static void ShowAchievements();

    static void SaveCloud(const std::string& name, const std::string& data,
                          std::function<void(bool)> callback);
    static void LoadCloud(const std::string& name, std::function<void(bool, std::string)> callback);
};
