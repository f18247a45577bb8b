/*
 * Puts the game's sign-in rules between its callers and QXPlayGameCenterManager. Requests with a
 * callback wrap it in Once, test IsSignedIn, and run the client call inside Guarded; when a step
 * fails they answer false, which Once drops if the client has already answered. SignIn builds on
 * Authenticate and also updates the account in the QXLocalDB store. The automatic sign-ins and the
 * leaderboard and achievement screens go through SignIn, so they bring the same account work
 * along.
 */
#include "platform/gameservice/QXGameCenterLogic.h"

#include "app/single/SGT.h"
#include "engine/io/Log.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "meta/save/QXLocalDB.h"
#include "meta/save/QXLocalDataLogic.h"
#include "platform/gameservice/QXGameCenterDefines.h"
#include "platform/gameservice/QXPlayGameCenterManager.h"

#include <exception>
#include <memory>
#include <utility>

namespace {

QXPlayGameCenterManager* Manager() {
    return Module::SGT<QXPlayGameCenterManager>::Instance();
}

// The caller hears the first answer only: a client may answer twice, or throw
// after it has answered.
template <typename... Args> std::function<void(Args...)> Once(std::function<void(Args...)> callback) {
    // The flag is shared because std::function copies its target: the copy given to the client and
    // the one kept for the failure path must see the same state.
    return [answered = std::make_shared<bool>(false), callback = std::move(callback)](Args... args) {
        // The flag is set before the callback runs, so a callback that throws or causes another
        // answer is still not called twice.
        if (*answered) {
            return;
        }
        *answered = true;
        if (callback) {
            callback(std::move(args)...);
        }
    };
}

// Runs a call into the client; false when the client threw, which is logged.
template <typename Call> bool Guarded(const char* name, Call&& call) {
    try {
        call(*Manager());
        return true;
    } catch (const std::exception& e) {
        std::string line = "game services: ";
        line += name;
        line += " failed: ";
        line += e.what();
        eng::Log::Warning(line);
        return false;
    }
}

// May be null, which the callers test before use.
QXLocalDB* Store() {
    return Module::SGT<QXLocalDB>::Instance();
}

// A request that needs a signed-in player and an id answers false without them.
void ReportIfSignedIn(const char* name, const std::string& id, std::function<void(bool)> callback,
                      const std::function<void(QXPlayGameCenterManager&, std::function<void(bool)>)>& send) {
    auto answer = Once(std::move(callback));
    // The order matters: IsSignedIn also proves that the manager exists, which Guarded relies on.
    // The send function runs within this call, so the callers' lambdas may capture their arguments
    // by reference.
    if (!QXGameCenterLogic::IsSignedIn() || id.empty() ||
        !Guarded(name, [&](QXPlayGameCenterManager& manager) { send(manager, answer); })) {
        answer(false);
    }
}

} // namespace

bool QXGameCenterLogic::IsSignedIn() {
    QXPlayGameCenterManager* manager = Manager();
    return manager != nullptr && manager->IsSignedIn();
}

void QXGameCenterLogic::Authenticate(std::function<void(bool)> callback) {
    auto answer = Once(std::move(callback));
    if (IsSignedIn()) {
        answer(true);
        return;
    }
    // The client's message is dropped; callers learn only whether it worked.
    const auto signedIn = [answer](bool ok, const std::string&) { answer(ok); };
    if (Manager() == nullptr ||
        !Guarded("Authenticate", [&](QXPlayGameCenterManager& m) { m.Authenticate(signedIn, false); })) {
        answer(false);
    }
}

// For a player already signed in, Authenticate answers true at once, so the account steps below
// run again on each call.
void QXGameCenterLogic::SignIn(std::function<void(bool)> callback) {
    Authenticate([callback = std::move(callback)](bool ok) {
        QXLocalDB* db = Store();
        if (ok && db != nullptr) {
            // The manager is looked up again because this may run long after SignIn returned. The
            // id is stored and marked dirty before the upload and the merge start.
            db->Account().m_AccountID = Manager() != nullptr ? Manager()->GetUserID() : std::string();
            db->MarkAccountDirty();
            QXLocalDataLogic::UploadPurchase(*db);
            QXLocalDataLogic::SyncAccountFromCloud(*db);
        }
        // The caller hears last, after the account steps have been started.
        if (callback) {
            callback(ok);
        }
    });
}

void QXGameCenterLogic::AutoSignInAtIntro() {
    QXPlayGameCenterManager* manager = Manager();
    if (manager == nullptr || !manager->CanAutoSignIn()) {
        return;
    }
    // Spent before the attempt and not on its success, so a failed sign-in is not tried again by
    // itself. AutoSignInIfLinked draws on the same permission.
    manager->ClearAutoSignIn();
    SignIn(nullptr);
}

void QXGameCenterLogic::AutoSignInIfLinked() {
    QXPlayGameCenterManager* manager = Manager();
    const QXLocalDB* db = Store();
    // An account without a service id returns here and leaves the permission unspent.
    if (manager == nullptr || db == nullptr || db->Account().m_AccountID.empty() ||
        !manager->CanAutoSignIn()) {
        return;
    }
    manager->ClearAutoSignIn();
    SignIn(nullptr);
}

void QXGameCenterLogic::SignOut() {
    if (Manager() != nullptr) {
        Guarded("SignOut", [](QXPlayGameCenterManager& m) { m.SignOut(); });
    }
}

void QXGameCenterLogic::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> callback) {
    ReportIfSignedIn("ReportScore", leaderboardId, std::move(callback),
                     [&](QXPlayGameCenterManager& m, std::function<void(bool)> answer) {
                         m.ReportScore(score, leaderboardId, std::move(answer));
                     });
}

void QXGameCenterLogic::ReportStarCount(std::int64_t score) {
    if (QXPlayerPrefLogic::IsDeveloperMode()) {
        return;
    }
    // No callback is passed, so a failed report goes unnoticed by the caller.
    ReportScore(score, QXGameCenterDefines::StarCountLeaderboardID, nullptr);
}

void QXGameCenterLogic::ShowLeaderboard() {
    if (IsSignedIn()) {
        Guarded("ShowLeaderboardUI", [](QXPlayGameCenterManager& m) { m.ShowLeaderboardUI(); });
        return;
    }
    // Signing in may have merged the account, so the star count is read from the store inside the
    // callback and not beforehand. Without a store the board still opens.
    SignIn([](bool ok) {
        if (!ok || Manager() == nullptr) {
            return;
        }
        if (const QXLocalDB* db = Store()) {
            ReportStarCount(db->Account().m_StarCount);
        }
        Guarded("ShowLeaderboardUI", [](QXPlayGameCenterManager& m) { m.ShowLeaderboardUI(); });
    });
}

void QXGameCenterLogic::ShowLeaderboardById(const std::string& leaderboardId) {
    if (leaderboardId.empty()) {
        return;
    }
    // Unlike ShowLeaderboard, this only starts the sign-in; the board is not shown afterwards and
    // the player has to ask again. ShowAchievements does the same.
    if (!IsSignedIn()) {
        SignIn(nullptr);
        return;
    }
    Guarded("ShowLeaderboardUI", [&](QXPlayGameCenterManager& m) { m.ShowLeaderboardUI(leaderboardId); });
}

void QXGameCenterLogic::ReportProgress(double progress, const std::string& achievementId,
                                       std::function<void(bool)> callback) {
    ReportIfSignedIn("ReportProgress", achievementId, std::move(callback),
                     [&](QXPlayGameCenterManager& m, std::function<void(bool)> answer) {
                         m.ReportProgress(progress, achievementId, std::move(answer));
                     });
}

void QXGameCenterLogic::ShowAchievements() {
    if (!IsSignedIn()) {
        SignIn(nullptr);
        return;
    }
    Guarded("ShowAchievementsUI", [](QXPlayGameCenterManager& m) { m.ShowAchievementsUI(); });
}

void QXGameCenterLogic::SaveCloud(const std::string& name, const std::string& data,
                                  std::function<void(bool)> callback) {
    auto answer = Once(std::move(callback));
    // The name is not tested here, so an empty one reaches the client, whereas the score and
    // progress reports refuse an empty id.
    if (!IsSignedIn() ||
        !Guarded("SaveCloud", [&](QXPlayGameCenterManager& m) { m.SaveCloud(name, data, answer); })) {
        answer(false);
    }
}

void QXGameCenterLogic::LoadCloud(const std::string& name, std::function<void(bool, std::string)> callback) {
    auto answer = Once(std::move(callback));
    if (!IsSignedIn() ||
        !Guarded("LoadCloud", [&](QXPlayGameCenterManager& m) { m.LoadCloud(name, answer); })) {
        // A failed load answers with an empty string, so the flag alone tells it from an empty
        // record.
        answer(false, "");
    }
}
