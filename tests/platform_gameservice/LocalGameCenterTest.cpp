/*
 * Drives the local game service client directly, without the manager or the game logic above it.
 * Answers come through callbacks on a later frame, so the helpers send one request, step one frame
 * and hand back what arrived. The client keeps the player's ID and the saved games on disk, and
 * another client object over the same folder plays the part of the next run. Saved games and
 * reports need a sign-in first, so most tests begin with SignIn().
 */
#include "engine/core/Frame.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "platform/gameservice/QXPlayGameCenter_Local.h"
#include "platform/local/QXLocalServiceStore.h"
#include "tests/support/TempDataDir.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

class LocalGameCenterTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
        // The base has to prepare the data folder before this call, since initialising reads or
        // makes the player's ID on disk. The client is left signed out.
        m_Client.Initialize();
    }
    void TearDown() override {
        eng::World::Get().Reset();
        TempDataDirTest::TearDown();
    }

    static void Frame() { eng::Frame::Step(1.0 / 60.0); }
    bool SignIn() {
        std::optional<bool> answer;
        m_Client.Authenticate([&answer](bool ok, const std::string&) { answer = ok; }, false);
        EXPECT_FALSE(answer.has_value()) << "answers come on a later frame";
        Frame();
        // No answer after one frame counts as a refusal here, while Save() and Load() keep the two
        // apart by returning an empty optional.
        return answer.value_or(false);
    }
    std::optional<bool> Save(const std::string& name, const std::string& data) {
        std::optional<bool> answer;
        m_Client.SaveCloud(name, data, [&answer](bool ok) { answer = ok; });
        Frame();
        return answer;
    }
    std::optional<std::pair<bool, std::string>> Load(const std::string& name) {
        std::optional<std::pair<bool, std::string>> answer;
        m_Client.LoadCloud(name,
                           [&answer](bool ok, std::string text) { answer.emplace(ok, std::move(text)); });
        Frame();
        return answer;
    }
    std::filesystem::path SavedGamesDir() const {
        return QXLocalServiceStore::Dir(QXPlayGameCenter_Local::ClientName) / "SavedGames";
    }

    QXPlayGameCenter_Local m_Client;
};

TEST_F(LocalGameCenterTest, ThePlayerIdIsMadeOnceAndADamagedOneIsReplaced) {
    const std::string id = m_Client.GetUserID();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(id.rfind("local-", 0), 0u);
    QXPlayGameCenter_Local again;
    again.Initialize();
    EXPECT_EQ(again.GetUserID(), id);

    const std::filesystem::path file =
        QXLocalServiceStore::Dir(QXPlayGameCenter_Local::ClientName) / "player.json";
    // Four kinds of damage: text that does not parse, an ID of the wrong type, an empty ID, and a
    // top level that is not an object. Each must lead to a new ID, not to an empty one or the
    // first one.
    for (const char* damaged : {"{not json", R"({"PlayerID":42})", R"({"PlayerID":""})", "[]"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(eng::Files::WriteAtomic(file, damaged));
        QXPlayGameCenter_Local fresh;
        fresh.Initialize();
        EXPECT_FALSE(fresh.GetUserID().empty());
        EXPECT_NE(fresh.GetUserID(), id);
        // A third client proves that the replacement was written to disk and not just held by the
        // one that made it.
        QXPlayGameCenter_Local next;
        next.Initialize();
        EXPECT_EQ(next.GetUserID(), fresh.GetUserID()) << "the new id is kept";
    }
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            aside.push_back(entry.path());
        }
    }
    // One file per damaged text, so contents that parse as JSON but hold no usable ID are set
    // aside too, and files set aside in quick succession do not overwrite one another.
    EXPECT_EQ(aside.size(), 4u);
}

TEST_F(LocalGameCenterTest, SavedGamesNeedASignInAndReadBackWhatWasWritten) {
    // An empty optional does not equal false, so this also proves that the refusal was answered.
    EXPECT_EQ(Save("slot", "data"), false);
    EXPECT_EQ(Load("slot"), std::make_pair(false, std::string()));
    ASSERT_TRUE(SignIn());

    struct Case {
        const char* m_Name;
        std::string m_Data;
    };
    // The explicit length in the last case carries the data past its zero byte, where a string
    // built from the literal alone would stop after four bytes. The empty case must succeed as
    // well: no data is not a failure.
    for (const Case& c : {Case{"slot", "{\"StarCount\":10}"}, Case{"empty", ""},
                          Case{"bytes", std::string("\xEC\x95\x88\n\0end", 7)}}) {
        SCOPED_TRACE(c.m_Name);
        EXPECT_EQ(Save(c.m_Name, c.m_Data), true);
        EXPECT_EQ(Load(c.m_Name), std::make_pair(true, c.m_Data));
    }
    // A saved game never written opens empty.
    EXPECT_EQ(Load("never"), std::make_pair(true, std::string()));

    m_Client.SignOut();
    // This slot held data a moment ago; once signed out, the answer is a refusal without text.
    EXPECT_EQ(Load("slot"), std::make_pair(false, std::string()));
}

TEST_F(LocalGameCenterTest, EveryNameStaysInsideThePlayersFolder) {
    ASSERT_TRUE(SignIn());
    // Names that climb, start at the root or hold separators. The pair a/b and a%2Fb catches an
    // encoding that turns a slash into %2F but leaves percent signs alone, since both would then
    // end up in one file.
    const std::vector<std::string> names = {"..",    "../../escape", "/etc/passwd", "a/b", "a%2Fb",
                                            "C:\\x", ".hidden",      "name.dat",    "\n"};
    std::set<std::filesystem::path> files;
    // The player's folder is itself an encoded name. weakly_canonical resolves dot-dot parts and
    // accepts a path that does not exist yet, which matters because nothing has been saved so far.
    const std::filesystem::path inside = std::filesystem::weakly_canonical(
        SavedGamesDir() / QXLocalServiceStore::EncodeName(m_Client.GetUserID()));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Save(name, "for " + name), true);
        const std::filesystem::path file = std::filesystem::weakly_canonical(m_Client.SavedGamePath(name));
        // Asks for the direct parent, so a file in a subfolder would fail just as one outside
        // would.
        EXPECT_EQ(file.parent_path(), inside);
        files.insert(file);
        EXPECT_EQ(Load(name), std::make_pair(true, "for " + name));
    }
    EXPECT_EQ(files.size(), names.size()) << "no two names share a file";

    // Names the service refuses.
    for (const std::string& name : {std::string(), std::string(101, 'n')}) {
        EXPECT_EQ(Save(name, "x"), false);
        EXPECT_EQ(Load(name), std::make_pair(false, std::string()));
    }
}

TEST_F(LocalGameCenterTest, ReportsSucceedViewsLogAndTopScoresAnswerNothing) {
    std::vector<bool> reports;
    m_Client.ReportScore(5, "board", [&](bool ok) { reports.push_back(ok); });
    // Answers the first report while the player is still signed out, which puts the one false
    // ahead of the two later answers.
    Frame();
    ASSERT_TRUE(SignIn());
    m_Client.ReportScore(5, "board", [&](bool ok) { reports.push_back(ok); });
    m_Client.ReportProgress(1.0, "first", [&](bool ok) { reports.push_back(ok); });
    Frame();
    EXPECT_EQ(reports, (std::vector<bool>{false, true, true}));

    bool answered = false;
    m_Client.LoadTopScores("board", [&](auto scores) {
        answered = true;
        // The callback does run, but with an empty optional, so a caller waiting for scores is not
        // left hanging.
        EXPECT_FALSE(scores.has_value());
    });
    Frame();
    EXPECT_TRUE(answered);

    // Drops what the earlier calls may have logged, so the list below can be compared whole. No
    // frame is stepped afterwards: the views log at once.
    m_Log.clear();
    m_Client.ShowLeaderboardUI();
    m_Client.ShowLeaderboardUI("board");
    m_Client.ShowAchievementsUI();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"game services: every leaderboard shown",
                                               "game services: leaderboard board shown",
                                               "game services: achievements shown"}));
}

TEST_F(LocalGameCenterTest, AnAnswerDueAfterTheClientIsGoneIsDropped) {
    auto client = std::make_unique<QXPlayGameCenter_Local>();
    client->Initialize();
    bool answered = false;
    client->Authenticate([&](bool, const std::string&) { answered = true; }, false);
    // The client goes between the request and the frame that would answer it. The pending answer
    // must be dropped with it, as it would otherwise run for an object that no longer exists.
    client.reset();
    Frame();
    EXPECT_FALSE(answered);
}

} // namespace
