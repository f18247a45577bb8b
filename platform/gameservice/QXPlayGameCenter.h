#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A game-services client: the calls that the cloud copies of the save records and
// the star leaderboard make.
class QXPlayGameCenter {
public:
    virtual ~QXPlayGameCenter() = default;

    virtual bool IsSignedIn() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> callback) = 0;
    virtual void SaveCloud(const std::string& name, const std::string& data,
                           std::function<void(bool)> callback) = 0;
    virtual void LoadCloud(const std::string& name, std::function<void(bool, std::string)> callback) = 0;
};
