/*
 * Plays the game service on the local disk: Initialize reads or makes the player ID, which sign-in
 * and every saved-game path depend on, so it has to run first. Disk work is done within the call,
 * while results go through Answer and reach the callback later. Sign-in and report results are
 * therefore judged by the state at answer time, saved games by the state at call time.
 */
#include "platform/gameservice/QXPlayGameCenter_Local.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "platform/local/QXLocalAnswerQueue.h"
#include "platform/local/QXLocalServiceStore.h"

#include <random>
#include <system_error>
#include <utility>

namespace {

// A saved game's name as the service allows it; longer names are refused.
constexpr std::size_t MaxSavedGameNameBytes = 100;

std::filesystem::path PlayerFile() {
    return QXLocalServiceStore::Dir(QXPlayGameCenter_Local::ClientName) / "player.json";
}

std::string MakePlayerID() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id = "local-";
    // Sixteen hex digits after "local-", so an ID is 22 characters long.
    for (int i = 0; i < 16; ++i) {
        id += "0123456789abcdef"[digit(device)];
    }
    return id;
}

std::string ReadPlayerID() {
    const std::filesystem::path path = PlayerFile();
    const auto json = QXLocalServiceStore::ReadJson(path, "game services");
    if (!json) {
        return {};
    }
    // A root that is no object is given the end iterator, so one test below covers it, a missing
    // key, a non-string and an empty string.
    const auto id = json->is_object() ? json->find("PlayerID") : json->end();
    if (id == json->end() || !id->is_string() || id->get<std::string>().empty()) {
        // The unusable file is put aside before Initialize writes a new one to the same path.
        QXLocalServiceStore::KeepAside(path, "game services");
        return {};
    }
    return id->get<std::string>();
}

} // namespace

void QXPlayGameCenter_Local::Initialize() {
    m_PlayerID = ReadPlayerID();
    // Empty stands for both no file and an unusable one; either way a new player is made, whose
    // saved games start in a folder of their own.
    if (m_PlayerID.empty()) {
        m_PlayerID = MakePlayerID();
        QXLocalServiceStore::WriteJson(PlayerFile(), {{"PlayerID", m_PlayerID}}, "game services");
    }
}

std::string QXPlayGameCenter_Local::GetUserID() {
    return m_PlayerID;
}

void QXPlayGameCenter_Local::Answer(std::function<void()> answer) const {
    // m_Life lives as long as this client; it goes with the answer because several answers capture
    // this.
    QXLocalAnswerQueue::Post(m_Life, std::move(answer));
}

void QXPlayGameCenter_Local::Authenticate(FNAuthenticate callback, bool /*silent*/) {
    Answer([this, callback = std::move(callback)] {
        // Read when the answer runs, so SetSignInAccepted still counts after the call. A refusal
        // does not sign out a player who is already in: the answer is then still true with an
        // empty text.
        const bool accepted = m_SignInAccepted && !m_PlayerID.empty();
        m_SignedIn = m_SignedIn || accepted;
        if (callback) {
            callback(m_SignedIn, m_SignedIn ? "" : "cancelled");
        }
    });
}

void QXPlayGameCenter_Local::ReportScore(std::int64_t, const std::string&, FNResult callback) {
    Answer([this, callback = std::move(callback)] {
        if (callback) {
            // Succeeds only if the player is signed in when the answer runs, not when the score
            // was reported.
            callback(m_SignedIn);
        }
    });
}

void QXPlayGameCenter_Local::ShowLeaderboardUI() {
    eng::Log::Info("game services: every leaderboard shown");
}

void QXPlayGameCenter_Local::ShowLeaderboardUI(const std::string& leaderboardId) {
    eng::Log::Info("game services: leaderboard " + leaderboardId + " shown");
}

void QXPlayGameCenter_Local::ReportProgress(double, const std::string&, FNResult callback) {
    // Shares the score's answer; the 0 and the empty ID are never looked at.
    ReportScore(0, {}, std::move(callback));
}

void QXPlayGameCenter_Local::ShowAchievementsUI() {
    eng::Log::Info("game services: achievements shown");
}

void QXPlayGameCenter_Local::LoadTopScores(const std::string&, FNTopScores callback) {
    Answer([callback = std::move(callback)] {
        if (callback) {
            callback(std::nullopt);
        }
    });
}

std::filesystem::path QXPlayGameCenter_Local::SavedGamePath(const std::string& name) const {
    // The limit counts the bytes of the name before encoding: 100 pass, 101 give the empty path,
    // which SaveCloud and LoadCloud treat as a failure.
    if (m_PlayerID.empty() || name.empty() || name.size() > MaxSavedGameNameBytes) {
        return {};
    }
    return QXLocalServiceStore::Dir(ClientName) / "SavedGames" / QXLocalServiceStore::EncodeName(m_PlayerID) /
           (QXLocalServiceStore::EncodeName(name) + ".dat");
}

void QXPlayGameCenter_Local::SaveCloud(const std::string& name, const std::string& data, FNResult callback) {
    bool saved = false;
    if (const std::filesystem::path path = SavedGamePath(name); m_SignedIn && !path.empty()) {
        // The error can be ignored: without the folder the write below fails, and that is what the
        // caller hears.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        saved = eng::Files::WriteAtomic(path, data);
    }
    Answer([saved, callback = std::move(callback)] {
        if (callback) {
            callback(saved);
        }
    });
}

void QXPlayGameCenter_Local::LoadCloud(const std::string& name, FNLoadCloud callback) {
    bool read = false;
    std::string data;
    if (const std::filesystem::path path = SavedGamePath(name); m_SignedIn && !path.empty()) {
        // A missing file leaves error clear and gives true with empty data; a path that could not
        // be checked sets it and gives false.
        std::error_code error;
        // A saved game that was never written opens empty, as the service's do.
        if (!std::filesystem::exists(path, error)) {
            read = !error;
        } else if (auto bytes = eng::Files::ReadAll(path)) {
            data = std::move(*bytes);
            read = true;
        }
    }
    // Mutable, because a const lambda could not move the captured data out to the callback.
    Answer([read, data = std::move(data), callback = std::move(callback)]() mutable {
        if (callback) {
            callback(read, std::move(data));
        }
    });
}
