#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "platform/login/QXPlatform.h"
#include "platform/login/QXPlatform_Facebook.h"
#include "platform/system/QXSystemInfo.h"
#include "tests/app_support/AppTest.h"
#include "tests/platform_login/ScriptedFacebookClient.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using GraphResult = QXFacebookClient::GraphResult;
using LoginResult = QXFacebookClient::LoginResult;

GraphResult Error(std::string text) {
    GraphResult result;
    result.m_Error = std::move(text);
    return result;
}

GraphResult Json(nlohmann::json json) {
    GraphResult result;
    result.m_Result = std::move(json);
    return result;
}

GraphResult Picture() {
    GraphResult result;
    auto image = std::make_shared<eng::Image>();
    image->m_Width = 128;
    image->m_Height = 128;
    result.m_Texture = image;
    return result;
}

// The Facebook platform over a client the test answers for.
class FacebookPlatformTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Desktop);
        QXTextLookup::SetSource(
            [](std::uint32_t id) -> std::optional<std::string> { return "text " + std::to_string(id); });
        QXPlatform_Facebook::SetClientFactory(
            [this] { return std::make_unique<ScriptedFacebookClient>(m_Script); });
    }

    void TearDown() override {
        QXPlatform::Release();
        Module::SGT<QXPlatform>::Destroy();
        QXPlatform_Facebook::SetClientFactory(nullptr);
        QXTextLookup::SetSource(nullptr);
        AppTest::TearDown();
    }

    static QXPlatform_Facebook& Facebook() {
        QXPlatform::CreateAndInit();
        return *dynamic_cast<QXPlatform_Facebook*>(QXPlatform::GetPlatform());
    }

    FacebookScript m_Script;
};

TEST_F(FacebookPlatformTest, StartUpActivatesTheAppOnceTheClientIsInitialised) {
    m_Script.m_Initialized = false;
    Facebook();
    EXPECT_EQ(m_Script.m_Activations, 0);
    ASSERT_EQ(m_Script.m_InitCompletions.size(), 1u);
    m_Script.m_Initialized = true;
    m_Script.m_InitCompletions.front()();
    EXPECT_EQ(m_Script.m_Activations, 1);

    // A platform made again finds its client ready.
    QXPlatform::Release();
    Module::SGT<QXPlatform>::Destroy();
    Facebook();
    EXPECT_EQ(m_Script.m_Activations, 2);
    EXPECT_EQ(m_Script.m_InitCompletions.size(), 1u);
}

struct LoginCase {
    const char* m_Name;
    std::optional<LoginResult> m_Result;
    std::string m_Answer;
};

const LoginCase kLoginCases[] = {
    {"error passed on", LoginResult{"network down", false, "1234"}, "network down"},
    {"cancelled", LoginResult{"", true, "1234"}, "text 633858"},
    {"no result", std::nullopt, "text 633858"},
    {"no token", LoginResult{"", false, std::nullopt}, "text 633858"},
    {"token", LoginResult{"", false, "1234"}, ""},
};

TEST_F(FacebookPlatformTest, LoginAnswersByTheServicesResult) {
    m_Script.m_LoggedIn = false;
    Facebook();
    for (const LoginCase& login : kLoginCases) {
        SCOPED_TRACE(login.m_Name);
        std::optional<std::string> answer;
        QXPlatform::Login([&answer](const std::string& error) { answer = error; });
        ASSERT_EQ(m_Script.m_Logins.size(), 1u);
        EXPECT_FALSE(answer.has_value());
        m_Script.m_Logins.front()(login.m_Result);
        m_Script.m_Logins.clear();
        EXPECT_EQ(answer, login.m_Answer);
    }
    EXPECT_EQ(m_Script.m_Permissions, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
}

TEST_F(FacebookPlatformTest, LoginWhileLoggedInOrUninitialisedAsksTheServiceNothing) {
    Facebook();
    std::vector<std::string> answers;
    QXPlatform::Login([&answers](const std::string& error) { answers.push_back(error); });
    m_Script.m_Initialized = false;
    QXPlatform::Login([&answers](const std::string& error) { answers.push_back(error); });
    EXPECT_EQ(answers, (std::vector<std::string>{"", "text 502530"}));
    EXPECT_TRUE(m_Script.m_Logins.empty());
}

TEST_F(FacebookPlatformTest, UserIdsCarryThePrefixOutsideAndLeaveItAtTheGraph) {
    Facebook();
    EXPECT_EQ(QXPlatform::UID(), "f1234");
    for (const char* uid : {"f777", "777"}) {
        SCOPED_TRACE(uid);
        std::vector<std::string> names;
        QXPlatform::SendRequestNameByPlatformUID(
            uid, [&names](const std::string& error, const std::string& graphUid, const std::string& name) {
                names = {error, graphUid, name};
            });
        ASSERT_EQ(m_Script.m_Requests.size(), 1u);
        EXPECT_EQ(m_Script.m_Requests[0].m_Query, "777");
        m_Script.Answer(Json({{"id", "777"}, {"name", "Ada"}}));
        EXPECT_EQ(names, (std::vector<std::string>{"", "777", "Ada"}));

        std::shared_ptr<const QXPlatformUserData> user;
        QXPlatform::SendRequestNameAndPictureByPlatformUID(
            uid,
            [&user](const std::string&, std::shared_ptr<const QXPlatformUserData> found) { user = found; });
        m_Script.Answer(Json({{"name", "Ada"}}));
        ASSERT_EQ(m_Script.m_Requests.size(), 1u);
        EXPECT_EQ(m_Script.m_Requests[0].m_Query, "/777/picture?width=128&height=128");
        m_Script.Answer(Picture());
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->m_UID, "f777");
        EXPECT_EQ(user->m_Name, "Ada");
        EXPECT_NE(user->m_UserImage, nullptr);
    }
    m_Script.m_TokenUserId = "";
    EXPECT_EQ(QXPlatform::UID(), "");
}

TEST_F(FacebookPlatformTest, WithoutALoginRequestsAnswerNotLoggedIn) {
    m_Script.m_LoggedIn = false;
    Facebook();
    std::vector<std::string> errors;
    QXPlatform::RequestFriendList(
        [&errors](const std::string& error, const std::vector<QXPlatformUserData>&) {
            errors.push_back(error);
        });
    QXPlatform::SendRequestPictureByPlatformUID(
        "f1",
        [&errors](const std::string& error, std::shared_ptr<const eng::Image>) { errors.push_back(error); });
    QXPlatform::SendRequestNameByPlatformUID("f1",
                                             [&errors](const std::string& error, const std::string&,
                                                       const std::string&) { errors.push_back(error); });
    QXPlatform::SendRequestNameAndPictureByPlatformUID(
        "f1", [&errors](const std::string& error, std::shared_ptr<const QXPlatformUserData>) {
            errors.push_back(error);
        });
    EXPECT_EQ(errors, std::vector<std::string>(4, "text 502530"));
    EXPECT_TRUE(m_Script.m_Requests.empty());
    QXPlatform::Logout();
    EXPECT_EQ(m_Script.m_Logouts, 0);
}

TEST_F(FacebookPlatformTest, OwnInfoIsTheProfileThenItsPictureAndTheFirstErrorEndsIt) {
    Facebook();
    struct Answer {
        std::string m_Error;
        std::shared_ptr<const QXPlatformUserData> m_User;
    };
    const auto ask = [](std::optional<Answer>& answer) {
        QXPlatform::RequestMyInfo(
            [&answer](const std::string& error, std::shared_ptr<const QXPlatformUserData> user) {
                answer = Answer{error, user};
            });
    };

    std::optional<Answer> answer;
    ask(answer);
    m_Script.Answer(Json({{"id", "1234"}}));
    EXPECT_EQ(m_Script.m_Requests[0].m_Query, "/me/picture?width=128&height=128");
    m_Script.Answer(Picture());
    ASSERT_TRUE(answer && answer->m_User);
    EXPECT_EQ(answer->m_User->m_UID, "f1234");
    EXPECT_EQ(answer->m_User->m_Name, "");
    EXPECT_EQ(answer->m_User->m_UserImage->m_Width, 128);

    answer.reset();
    ask(answer);
    m_Script.Answer(Error("expired"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->m_Error, "expired");
    EXPECT_EQ(answer->m_User, nullptr);

    answer.reset();
    ask(answer);
    m_Script.Answer(Json({{"id", "1234"}, {"name", "Me"}}));
    m_Script.Answer(Error("no picture"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->m_Error, "no picture");
    EXPECT_EQ(answer->m_User, nullptr);
}

nlohmann::json Page(std::vector<std::string> ids, std::optional<nlohmann::json> paging) {
    nlohmann::json page;
    page["data"] = nlohmann::json::array();
    for (const std::string& id : ids) {
        page["data"].push_back({{"id", id}, {"name", "N" + id}});
    }
    if (paging) {
        page["paging"] = *paging;
    }
    return page;
}

nlohmann::json After(const std::string& cursor) {
    return {{"cursors", {{"before", "x"}, {"after", cursor}}}};
}

struct FriendPages {
    const char* m_Name;
    std::vector<GraphResult> m_Pages;
    std::string m_Error;
    std::vector<std::string> m_Uids;
    std::vector<std::string> m_Cursors;
};

const FriendPages kFriendPages[] = {
    {"three pages",
     {Json(Page({"1", "2"}, After("c1"))), Json(Page({"3"}, After("c2"))), Json(Page({"4"}, std::nullopt))},
     "",
     {"f1", "f2", "f3", "f4"},
     {"", "c1", "c2"}},
    {"the second page fails",
     {Json(Page({"1", "2"}, After("c1"))), Error("rate limited")},
     "rate limited",
     {"f1", "f2"},
     {"", "c1"}},
    {"the first page fails", {Error("offline")}, "offline", {}, {""}},
    // Pages that point nowhere new end the list instead of asking for themselves forever.
    {"paging without a cursor",
     {Json(Page({"1"}, nlohmann::json{{"cursors", {{"before", "x"}}}}))},
     "",
     {"f1"},
     {""}},
    {"the same cursor twice",
     {Json(Page({"1"}, After("c1"))), Json(Page({"2"}, After("c1")))},
     "",
     {"f1", "f2"},
     {"", "c1"}},
    {"no data", {Json(nlohmann::json::object())}, "", {}, {""}},
};

TEST_F(FacebookPlatformTest, FriendsComeInPagesUntilTheLastOrAFailedOne) {
    Facebook();
    for (const FriendPages& pages : kFriendPages) {
        SCOPED_TRACE(pages.m_Name);
        std::optional<std::string> error;
        std::vector<std::string> uids;
        QXPlatform::RequestFriendList(
            [&error, &uids](const std::string& answer, const std::vector<QXPlatformUserData>& friends) {
                error = answer;
                for (const QXPlatformUserData& user : friends) {
                    uids.push_back(user.m_UID);
                }
            });
        std::vector<std::string> cursors;
        for (const GraphResult& page : pages.m_Pages) {
            ASSERT_EQ(m_Script.m_Requests.size(), 1u);
            EXPECT_EQ(m_Script.m_Requests[0].m_Query, "/me/friends");
            const auto& params = m_Script.m_Requests[0].m_Params;
            cursors.push_back(params.count("after") != 0 ? params.at("after") : "");
            m_Script.Answer(page);
        }
        EXPECT_TRUE(m_Script.m_Requests.empty());
        EXPECT_EQ(error, pages.m_Error);
        EXPECT_EQ(uids, pages.m_Uids);
        EXPECT_EQ(cursors, pages.m_Cursors);
    }
}

TEST_F(FacebookPlatformTest, SharingSendsTheLinkSettingWithItsTitleAndDescription) {
    Facebook().SetShareLinkAddress("https://example.org/vorlamere");
    QXPlatform::ShareLink();
    ASSERT_EQ(m_Script.m_Shares.size(), 1u);
    EXPECT_EQ(m_Script.m_Shares[0].m_Link, "https://example.org/vorlamere");
    EXPECT_EQ(m_Script.m_Shares[0].m_Title, "Share");
    EXPECT_EQ(m_Script.m_Shares[0].m_Description, "Enjoy!");
    QXPlatform::Logout();
    EXPECT_EQ(m_Script.m_Logouts, 1);
}

TEST_F(FacebookPlatformTest, AnAnswerAfterThePlatformIsGoneReachesNoOne) {
    Facebook();
    int answers = 0;
    QXPlatform::RequestMyInfo(
        [&answers](const std::string&, std::shared_ptr<const QXPlatformUserData>) { ++answers; });
    FacebookScript::Request pending = m_Script.m_Requests.front();
    m_Script.m_Requests.clear();
    QXPlatform::Release();
    Module::SGT<QXPlatform>::Destroy();
    pending.m_Callback(Json({{"id", "1"}}));
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(m_Script.m_Requests.empty());
}

} // namespace
