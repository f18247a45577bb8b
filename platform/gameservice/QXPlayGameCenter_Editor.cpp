/*
 * Answers sign-in, progress and saved-game callbacks inside the call itself, so a caller must be
 * ready to be called back before its request returns. The test account ID decides whether sign-in
 * succeeds, and it is also part of the key each saved game is stored under.
 */
#include "platform/gameservice/QXPlayGameCenter_Editor.h"

#include "meta/prefs/QXPlayerPref.h"
#include "meta/property/QXGamePropertyData.h"

#include <utility>

namespace {

// What a service hands over at sign-in; nothing reads it.
std::string DummyToken() {
    std::string token;
    // Letters run a to z and start over; the 99th has index 98, and 98 % 26 = 20 gives 'u'.
    while (token.size() < 99) {
        token += static_cast<char>('a' + token.size() % 26);
    }
    return token;
}

std::string TestAccountID() {
    return QXGamePropertyData::GetOrDefault().m_TestAccountID;
}

} // namespace

std::string QXPlayGameCenter_Editor::GetUserID() {
    return TestAccountID();
}

bool QXPlayGameCenter_Editor::IsSignedIn() {
    // Authenticate sets the flag even without a test account, so the ID has to be checked here
    // too.
    return m_SignedIn && !TestAccountID().empty();
}

void QXPlayGameCenter_Editor::Authenticate(FNAuthenticate callback, bool /*silent*/) {
    m_SignedIn = true;
    if (callback) {
        callback(!TestAccountID().empty(), DummyToken());
    }
}

void QXPlayGameCenter_Editor::ReportProgress(double, const std::string&, FNResult callback) {
    if (callback) {
        callback(true);
    }
}

void QXPlayGameCenter_Editor::LoadTopScores(const std::string&, FNTopScores callback) {
    if (callback) {
        callback(std::nullopt);
    }
}

void QXPlayGameCenter_Editor::SaveCloud(const std::string& name, const std::string& data, FNResult callback) {
    Module::QXPlayerPref::SetString(name + TestAccountID(), data);
    if (callback) {
        callback(true);
    }
}

void QXPlayGameCenter_Editor::LoadCloud(const std::string& name, FNLoadCloud callback) {
    // A name never saved loads as "" and still counts as a success.
    std::string data = Module::QXPlayerPref::GetString(name + TestAccountID(), "");
    if (callback) {
        callback(true, std::move(data));
    }
}
