/*
 * Stands in for the client behind QXPlayGameCenterManager and lets a test steer and inspect it. A
 * request is noted in m_Calls before anything can go wrong; most then may throw, and are held or
 * answered through Answer, where the remaining faults take effect. Saves and loads share m_Cloud,
 * so a save that succeeds can be read back by name. The reference from Install is good until
 * Uninstall or the next Install.
 */
#pragma once

#include "app/single/SGT.h"
#include "platform/gameservice/QXPlayGameCenter.h"
#include "platform/gameservice/QXPlayGameCenterManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A game-services client for tests: it records every request, keeps the saved
// games in memory and answers at once, or, with m_HoldAnswers, holds sign-ins
// and cloud answers until the test gives them (the way the real client answers
// on a later frame). It can also be a faulty client: throw before answering,
// answer twice, or throw after it has answered.
class FakeGameCenter : public QXPlayGameCenter {
public:
    enum class Fault { None = 0, ThrowBeforeAnswer = 1, AnswerTwice = 2, ThrowAfterAnswer = 3, MaxCount = 4 };

    // The fake becomes the manager's client; the manager owns it.
    static FakeGameCenter& Install() {
        auto fake = std::make_unique<FakeGameCenter>();
        // Taken before the move, which passes on ownership and leaves the object in place, so the
        // reference stays good.
        FakeGameCenter& installed = *fake;
        Module::SGT<QXPlayGameCenterManager>::Clear();
        Module::SGT<QXPlayGameCenterManager>::Create()->Initialize(std::move(fake));
        return installed;
    }
    static void Uninstall() {
        if (QXPlayGameCenterManager* manager = Module::SGT<QXPlayGameCenterManager>::Instance()) {
            manager->Release();
        }
        Module::SGT<QXPlayGameCenterManager>::Clear();
    }

    std::string GetUserID() override { return m_UserID; }
    void Initialize() override { m_Calls.push_back("Initialize"); }
    void Release() override { m_Calls.push_back("Release"); }
    bool IsSignedIn() override { return m_SignedIn; }
    void Authenticate(FNAuthenticate callback, bool silent) override {
        m_Calls.push_back(silent ? "Authenticate silent" : "Authenticate");
        // Comes before the hold, so a throwing client leaves no callback behind to answer later.
        FaultBeforeAnswer();
        if (m_HoldAnswers) {
            m_PendingSignIns.push_back(std::move(callback));
            return;
        }
        Answer([&] { SignInAnswer(callback, m_SignInAccepted); });
    }
    void SignOut() override {
        m_Calls.push_back("SignOut");
        m_SignedIn = false;
    }
    void ReportScore(std::int64_t score, const std::string& leaderboardId, FNResult callback) override {
        m_Calls.push_back("ReportScore");
        // A throw here leaves m_Scores untouched, so that list holds the scores the client took
        // in.
        FaultBeforeAnswer();
        m_Scores.emplace_back(score, leaderboardId);
        Answer([&] { Call(callback, true); });
    }
    void ShowLeaderboardUI() override { m_Calls.push_back("ShowLeaderboardUI"); }
    void ShowLeaderboardUI(const std::string& leaderboardId) override {
        m_Calls.push_back("ShowLeaderboardUI " + leaderboardId);
    }
    void ReportProgress(double, const std::string& achievementId, FNResult callback) override {
        m_Calls.push_back("ReportProgress " + achievementId);
        FaultBeforeAnswer();
        Answer([&] { Call(callback, true); });
    }
    void ShowAchievementsUI() override { m_Calls.push_back("ShowAchievementsUI"); }
    // Answers at once with no scores; the fault and hold settings have no effect here.
    void LoadTopScores(const std::string&, FNTopScores callback) override {
        m_Calls.push_back("LoadTopScores");
        callback(std::nullopt);
    }
    void SaveCloud(const std::string& name, const std::string& data, FNResult callback) override {
        m_Calls.push_back("SaveCloud " + name);
        FaultBeforeAnswer();
        // Records the attempt whether or not it works; m_Cloud changes in SaveAnswer, and there on
        // success alone.
        m_Saved.emplace_back(name, data);
        if (m_HoldAnswers) {
            m_PendingSaves.push_back({name, data, std::move(callback)});
            return;
        }
        // The callback is copied, not moved, because AnswerTwice runs this lambda a second time
        // and needs it again.
        Answer([&] { SaveAnswer({name, data, callback}, m_CloudWorks); });
    }
    void LoadCloud(const std::string& name, FNLoadCloud callback) override {
        m_Calls.push_back("LoadCloud " + name);
        FaultBeforeAnswer();
        m_Loaded.push_back(name);
        if (m_HoldAnswers) {
            m_PendingLoads.push_back(std::move(callback));
            return;
        }
        const auto found = m_Cloud.find(name);
        // A name with no save still answers ok, with empty text. With m_CloudWorks false the
        // answer is not ok and the text is empty even for a stored name.
        const std::string text = m_CloudWorks && found != m_Cloud.end() ? found->second : "";
        Answer([&] { Call(callback, m_CloudWorks, text); });
    }

    // The oldest held answer of each kind.
    void AnswerSignIn(bool accepted) { SignInAnswer(TakeFirst(m_PendingSignIns), accepted); }
    void AnswerSave(bool ok) { SaveAnswer(TakeFirst(m_PendingSaves), ok); }
    void AnswerLoad(bool ok, const std::string& text) { Call(TakeFirst(m_PendingLoads), ok, text); }

    std::string m_UserID = "player-1";
    bool m_SignedIn = true;
    bool m_SignInAccepted = true;
    bool m_CloudWorks = true;
    // Applies to sign-ins, saves and loads; scores and progress answer at once even when it is
    // set.
    bool m_HoldAnswers = false;
    Fault m_Fault = Fault::None;
    std::map<std::string, std::string> m_Cloud;
    std::vector<std::string> m_Calls;
    std::vector<std::pair<std::int64_t, std::string>> m_Scores;
    std::vector<std::pair<std::string, std::string>> m_Saved;
    std::vector<std::string> m_Loaded;

private:
    struct HeldSave {
        std::string m_Name;
        std::string m_Data;
        FNResult m_Callback;
    };

    template <typename Callback, typename... Args> static void Call(const Callback& callback, Args... args) {
        if (callback) {
            callback(args...);
        }
    }
    void SignInAnswer(const FNAuthenticate& callback, bool accepted) {
        // Signing in sticks: a refused answer to a player who is already signed in still reports
        // true.
        m_SignedIn = m_SignedIn || accepted;
        Call(callback, m_SignedIn, std::string(m_SignedIn ? "" : "cancelled"));
    }
    void SaveAnswer(const HeldSave& save, bool ok) {
        if (ok) {
            m_Cloud[save.m_Name] = save.m_Data;
        }
        Call(save.m_Callback, ok);
    }
    void FaultBeforeAnswer() const {
        if (m_Fault == Fault::ThrowBeforeAnswer) {
            throw std::runtime_error("service unreachable");
        }
    }
    // Runs the answer once, or twice for AnswerTwice. The late throw comes after the callback has
    // run, so the caller sees an answer and then an exception. Held answers do not pass through
    // here.
    template <typename Respond> void Answer(const Respond& respond) {
        respond();
        if (m_Fault == Fault::AnswerTwice) {
            respond();
        }
        if (m_Fault == Fault::ThrowAfterAnswer) {
            throw std::runtime_error("service failed after answering");
        }
    }
    // Gives answers back in the order they were asked for. The entry leaves the list before its
    // callback runs, so a callback may make a new request that is held in turn. With nothing held
    // it throws.
    template <typename T> static T TakeFirst(std::vector<T>& held) {
        if (held.empty()) {
            throw std::logic_error("no held answer");
        }
        T first = std::move(held.front());
        held.erase(held.begin());
        return first;
    }

    std::vector<FNAuthenticate> m_PendingSignIns;
    std::vector<HeldSave> m_PendingSaves;
    std::vector<FNLoadCloud> m_PendingLoads;
};
