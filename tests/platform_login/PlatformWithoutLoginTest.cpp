/*
 * Pins down what callers get when there is no login to be had: with no platform created, with one
 * released, with the editor's platform, and from QXPlatformLogic called directly. One helper sends
 * a fixed round of requests and turns each answer into a line of text, so a whole round is
 * compared with one list. The comparison covers order, exact wording and the empty values that
 * come with each error.
 */
#include "app/single/SGT.h"
#include "platform/login/QXPlatform.h"
#include "platform/login/QXPlatformLogic.h"
#include "platform/login/QXPlatform_Base.h"
#include "platform/system/QXSystemInfo.h"
#include "tests/app_support/AppTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Every answer of one round of requests, as "error|value|value".
std::vector<std::string> AskEverything(const std::string& uid) {
    // The callbacks hold a reference to this local list, so the helper only suits platforms that
    // answer before each call returns. A later answer would write to a list that no longer exists.
    std::vector<std::string> answers;
    const auto user = [&answers](const std::string& error, std::shared_ptr<const QXPlatformUserData> found) {
        answers.push_back(error + "|" + (found ? "user" : ""));
    };
    // Login passes back only an error, so its entry has no bar; the others show an empty value
    // after the bar when nothing came.
    QXPlatform::Login([&answers](const std::string& error) { answers.push_back(error); });
    QXPlatform::RequestMyInfo(user);
    QXPlatform::RequestFriendList(
        [&answers](const std::string& error, const std::vector<QXPlatformUserData>& list) {
            answers.push_back(error + "|" + std::to_string(list.size()));
        });
    QXPlatform::SendRequestNameAndPictureByPlatformUID(uid, user);
    QXPlatform::SendRequestPictureByPlatformUID(
        uid, [&answers](const std::string& error, std::shared_ptr<const eng::Image> picture) {
            answers.push_back(error + "|" + (picture ? "picture" : ""));
        });
    QXPlatform::SendRequestNameByPlatformUID(
        uid, [&answers](const std::string& error, const std::string& answeredUid, const std::string& name) {
            answers.push_back(error + "|" + answeredUid + "|" + name);
        });
    return answers;
}

class PlatformWithoutLoginTest : public AppTest {
protected:
    // The build platform is a global setting, so it is put back to Desktop for the tests that
    // follow the editor case.
    void TearDown() override {
        QXPlatform::Release();
        Module::SGT<QXPlatform>::Destroy();
        QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Desktop);
        AppTest::TearDown();
    }
};

TEST_F(PlatformWithoutLoginTest, WithoutAPlatformEveryRequestSaysItIsNotSupported) {
    // The entries follow the order of calls in AskEverything. The texts are compared letter for
    // letter, and the three requests by user id use a different spelling from the first three.
    const std::vector<std::string> expected = {"not support", "not support|", "not support|0",
                                               "not suport|", "not suport|",  "not suport||"};
    EXPECT_EQ(AskEverything("f12"), expected);
    EXPECT_FALSE(QXPlatform::IsLoggedIn());
    EXPECT_EQ(QXPlatform::UID(), "");
    // These two have no callback to check; the test only asks that they return normally without a
    // platform.
    QXPlatform::Logout();
    QXPlatform::ShareLink();

    // A released platform is no platform either.
    QXPlatform::CreateAndInit();
    QXPlatform::Release();
    EXPECT_EQ(AskEverything("f12"), expected);
}

TEST_F(PlatformWithoutLoginTest, TheEditorHasThePlatformThatIsNotThere) {
    // Must come before CreateAndInit, which has to see the editor setting when it creates the
    // platform.
    QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Editor);
    QXPlatform::CreateAndInit();
    ASSERT_NE(QXPlatform::GetPlatform(), nullptr);
    EXPECT_EQ(QXPlatform::GetPlatform()->GetUIDPrefix(), "");
    // Differs from the case without a platform in the last entry alone: here the name request
    // hands back the id it was asked for, "f12", beside the error.
    EXPECT_EQ(AskEverything("f12"),
              (std::vector<std::string>{"not support", "not support|", "not support|0", "not suport|",
                                        "not suport|", "not suport|f12|"}));
    EXPECT_EQ(Module::SGT<QXPlatform>::Instance()->GetObject().Name(), "Platform");
    EXPECT_TRUE(Module::SGT<QXPlatform>::Instance()->GetObject().KeepAcrossScenes());
}

// Needs no fixture, as it calls the static functions without creating a platform.
TEST(PlatformLogicTest, EveryRequestAnswersNotLogin) {
    std::vector<std::string> answers;
    const auto user = [&answers](const std::string& error, std::shared_ptr<const QXPlatformUserData> found) {
        // A suffix is added only when a user came along, so a plain "not login" also proves the
        // pointer was null. The callbacks below do the same for the picture, id, name and friend
        // list.
        answers.push_back(error + (found ? "+user" : ""));
    };
    QXPlatformLogic::RequestMyInfo(user);
    QXPlatformLogic::RequestNameAndPicture("f1", user);
    QXPlatformLogic::RequestPicture(
        "f1", [&answers](const std::string& error, std::shared_ptr<const eng::Image> p) {
            answers.push_back(error + (p ? "+picture" : ""));
        });
    QXPlatformLogic::RequestName(
        "f1", [&answers](const std::string& error, const std::string& uid, const std::string& name) {
            answers.push_back(error + uid + name);
        });
    QXPlatformLogic::RequestFriendList(
        [&answers](const std::string& error, const std::vector<QXPlatformUserData>& l) {
            answers.push_back(error + (l.empty() ? "" : "+friends"));
        });
    EXPECT_EQ(answers, std::vector<std::string>(5, "not login"));
    EXPECT_FALSE(QXPlatformLogic::IsLoggedIn());
}

} // namespace
