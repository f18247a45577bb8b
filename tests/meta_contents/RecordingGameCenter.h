#pragma once

#include "platform/gameservice/QXPlayGameCenter.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A game-services client that keeps every score it is given, or throws on one
// when told to; the cloud copies always fail, so no test depends on them.
class RecordingGameCenter : public QXPlayGameCenter {
public:
    bool IsSignedIn() override { return m_SignedIn; }
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> callback) override {
        if (m_Throws) {
            throw std::runtime_error("service unreachable");
        }
        m_Scores.emplace_back(score, leaderboardId);
        callback(true);
    }
    void SaveCloud(const std::string&, const std::string&, std::function<void(bool)> callback) override {
        callback(false);
    }
    void LoadCloud(const std::string&, std::function<void(bool, std::string)> callback) override {
        callback(false, "");
    }

    bool m_SignedIn = true;
    bool m_Throws = false;
    std::vector<std::pair<std::int64_t, std::string>> m_Scores;
};
