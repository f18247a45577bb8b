#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QXPlayGameCenter;

// The game services' facade. A signed-out player, or no client at all, gets a
// failure through the callback; nothing throws out of here.
class QXGameCenterLogic {
public:
    static bool IsSignedIn();
    static void ReportScore(std::int64_t score, const std::string& leaderboardId,
                            std::function<void(bool)> callback);
    // Scores made with the developer tools stay off the leaderboard.
    static void ReportStarCount(std::int64_t score);
    static void SaveCloud(const std::string& name, const std::string& data,
                          std::function<void(bool)> callback);
    static void LoadCloud(const std::string& name, std::function<void(bool, std::string)> callback);

    // The client the facade talks to (not owned); none while the service does not exist.
    static void SetClient(QXPlayGameCenter* client);
};
