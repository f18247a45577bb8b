/*
 * Checks login, friend lists, pictures and sharing through the static calls of QXPlatform, with a
 * profile file on disk standing in for the account. A test that needs known data writes the
 * profile first, then starts the platform, sends a request and steps frames until the callback has
 * filled a local variable. Stopping and starting again plays the part of a second run of the
 * program, since only what was saved to disk carries over. Expected user ids are the profile's ids
 * with "f" in front.
 */
#include "app/single/SGT.h"
#include "engine/core/Frame.h"
#include "engine/core/World.h"
#include "platform/login/QXFacebookClient_Local.h"
#include "platform/login/QXLocalProfilePicture.h"
#include "platform/login/QXPlatform.h"
#include "platform/login/QXPlatform_Facebook.h"
#include "platform/system/QXSystemInfo.h"
#include "tests/support/TempDataDir.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Profile = QXFacebookClient_Local::Profile;

// The desktop's platform: Facebook over our local stand-in, frames stepped by hand.
class LocalLoginTest : public TempDataDirTest {
protected:
    // The build platform is set before any test calls Start, because the tests expect the Facebook
    // platform from CreateAndInit.
    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
        QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Desktop);
    }
    // Stop comes first, so the platform is gone before the world is reset and the data folder is
    // torn down. It also runs after tests that stopped the platform themselves or never started
    // it, so it must cope with having nothing to release.
    void TearDown() override {
        Stop();
        eng::World::Get().Reset();
        TempDataDirTest::TearDown();
    }

    static void Step() { eng::Frame::Step(0.25); }

    // Started and initialised, which takes the client a frame.
    static void Start() {
        QXPlatform::CreateAndInit();
        Step();
    }
    static void Stop() {
        QXPlatform::Release();
        Module::SGT<QXPlatform>::Destroy();
    }
    static void LogIn() {
        std::optional<std::string> answer;
        QXPlatform::Login([&answer](const std::string& error) { answer = error; });
        Step();
        ASSERT_EQ(answer, "");
    }

    // Ids here are bare, as the profile stores them: friend 1 is "9001" in the file and "f9001"
    // through QXPlatform.
    static std::string FriendId(int i) { return std::to_string(9000 + i); }
    static std::string FriendName(int i) { return std::string("Friend ").append(std::to_string(i)); }

    // The profile is written as already logged in, so tests that use it can send requests without
    // a login. Call it before Start.
    static void WriteProfile(int friends) {
        Profile profile{"100200300", "Tester", true, {}};
        for (int i = 0; i < friends; ++i) {
            profile.m_Friends.push_back({FriendId(i), FriendName(i)});
        }
        QXFacebookClient_Local::WriteProfile(profile);
    }
};

TEST_F(LocalLoginTest, AFirstStartMakesAProfileAndTheLoginOutlastsTheRun) {
    Start();
    EXPECT_FALSE(QXPlatform::IsLoggedIn());
    const std::optional<Profile> made = QXFacebookClient_Local::ReadProfile();
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->m_Id.empty());

    std::optional<std::string> answer;
    QXPlatform::Login([&answer](const std::string& error) { answer = error; });
    EXPECT_FALSE(answer) << "the service answers on a later frame";
    Step();
    EXPECT_EQ(answer, "");
    EXPECT_EQ(QXPlatform::UID(), "f" + made->m_Id);

    // The second start has to find the login in the saved profile; the third has to find that the
    // logout was saved too.
    Stop();
    Start();
    EXPECT_TRUE(QXPlatform::IsLoggedIn());
    EXPECT_EQ(QXPlatform::UID(), "f" + made->m_Id);
    QXPlatform::Logout();
    Stop();
    Start();
    EXPECT_FALSE(QXPlatform::IsLoggedIn());
}

// m_Frames counts the frame on which the answer arrives. 24 friends make pages of 10, 10 and 4, so
// 3 frames; exactly 10 need no extra empty page, and an empty list still takes 1.
struct FriendCount {
    int m_Friends;
    int m_Frames;
};

// A page a frame: ten friends to a page.
const FriendCount kFriendCounts[] = {{0, 1}, {10, 1}, {11, 2}, {24, 3}};

TEST_F(LocalLoginTest, TheFriendListArrivesWholeAfterAPageAFrame) {
    for (const FriendCount& count : kFriendCounts) {
        SCOPED_TRACE(count.m_Friends);
        WriteProfile(count.m_Friends);
        Start();
        std::optional<std::vector<QXPlatformUserData>> friends;
        // A starting value that is not empty makes the later check for "" prove that the callback
        // ran without an error.
        std::string error = "none";
        QXPlatform::RequestFriendList(
            [&](const std::string& answer, const std::vector<QXPlatformUserData>& list) {
                error = answer;
                friends = list;
            });
        // Runs one frame fewer than the case needs: with 3 frames, the list must still be missing
        // after frames 1 and 2 and arrive on the step below. With 1 frame the loop is skipped.
        for (int frame = 1; frame < count.m_Frames; ++frame) {
            Step();
            EXPECT_FALSE(friends) << frame;
        }
        Step();
        ASSERT_TRUE(friends);
        EXPECT_EQ(error, "");
        ASSERT_EQ(friends->size(), static_cast<size_t>(count.m_Friends));
        for (int i = 0; i < count.m_Friends; ++i) {
            EXPECT_EQ((*friends)[i].m_UID, std::string("f").append(FriendId(i)));
            EXPECT_EQ((*friends)[i].m_Name, FriendName(i));
        }
        // The next case writes another profile, which the platform reads on a fresh start.
        Stop();
    }
}

TEST_F(LocalLoginTest, PicturesAreMadeFromTheIdAndNamesComeFromTheProfile) {
    WriteProfile(2);
    Start();
    std::shared_ptr<const QXPlatformUserData> me;
    QXPlatform::RequestMyInfo(
        [&me](const std::string&, std::shared_ptr<const QXPlatformUserData> user) { me = user; });
    Step();
    Step();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->m_UID, "f100200300");
    EXPECT_EQ(me->m_Name, "Tester");
    ASSERT_NE(me->m_UserImage, nullptr);
    EXPECT_EQ(me->m_UserImage->m_Width, 128);
    EXPECT_EQ(me->m_UserImage->m_Height, 128);
    // The picture is generated from the bare id, without the "f" that the platform's user id
    // carries.
    EXPECT_EQ(me->m_UserImage->m_Pixels, QXLocalProfilePicture::Generate("100200300")->m_Pixels);

    std::shared_ptr<const QXPlatformUserData> other;
    QXPlatform::SendRequestNameAndPictureByPlatformUID(
        "f9001",
        [&other](const std::string&, std::shared_ptr<const QXPlatformUserData> user) { other = user; });
    Step();
    Step();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->m_Name, "Friend 1");
    EXPECT_NE(other->m_UserImage->m_Pixels, me->m_UserImage->m_Pixels);

    // Starts empty, so a non-empty text shows both that the callback ran and that the lookup
    // failed. The profile knows only 100200300, 9000 and 9001.
    std::string error;
    QXPlatform::SendRequestNameByPlatformUID("f555", [&error](const std::string& answer, const std::string&,
                                                              const std::string&) { error = answer; });
    Step();
    EXPECT_FALSE(error.empty()) << "no such user in the profile";
}

TEST_F(LocalLoginTest, GeneratedPicturesShowAPatternInEveryCase) {
    std::vector<std::vector<std::uint8_t>> seen;
    // An empty id, one shaped like a path and one that is not valid UTF-8 must each still give a
    // full picture.
    for (const char* uid : {"", "1", "2", "100200300", "a/../../b", "\xff\xfe"}) {
        const auto picture = QXLocalProfilePicture::Generate(uid);
        ASSERT_EQ(picture->m_Pixels.size(), 128u * 128u * 4u);
        std::set<std::uint32_t> colours;
        // Takes one pixel from each 16 by 16 block, 64 samples in all, which may hold no more than
        // two different colours.
        for (int y = 0; y < 128; y += 16) {
            for (int x = 0; x < 128; x += 16) {
                colours.insert(picture->At(x, y));
            }
        }
        EXPECT_LE(colours.size(), 2u) << uid;
        // Each picture is compared with all the earlier ones, so no two of these ids may share a
        // pattern.
        for (const std::vector<std::uint8_t>& earlier : seen) {
            EXPECT_FALSE(earlier == picture->m_Pixels) << uid;
        }
        seen.push_back(picture->m_Pixels);
    }
}

TEST_F(LocalLoginTest, SharingRecordsEachLink) {
    Start();
    // The link address is set on the Facebook platform itself, hence the cast from the general
    // platform.
    auto* facebook = dynamic_cast<QXPlatform_Facebook*>(QXPlatform::GetPlatform());
    ASSERT_NE(facebook, nullptr);
    facebook->SetShareLinkAddress("https://example.org/a");
    QXPlatform::ShareLink();
    facebook->SetShareLinkAddress("https://example.org/b");
    QXPlatform::ShareLink();
    // No frame is stepped before reading: a share is on record as soon as ShareLink returns,
    // oldest first.
    const auto shares = QXFacebookClient_Local::ReadShares();
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].m_Link, "https://example.org/a");
    EXPECT_EQ(shares[1].m_Link, "https://example.org/b");
    EXPECT_EQ(shares[1].m_Title, "Share");
    EXPECT_EQ(shares[1].m_Description, "Enjoy!");
}

TEST_F(LocalLoginTest, ADamagedProfileIsKeptAsideAndANewOneMade) {
    // In order: JSON that breaks off, an empty id, a friend whose id is a number and who has no
    // name, and an array where an object belongs.
    const char* damaged[] = {"{", R"({"Id":"","Name":"x","LoggedIn":true,"Friends":[]})",
                             R"({"Id":"1","Name":"x","LoggedIn":true,"Friends":[{"Id":2}]})", "[]"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Clearing the folder removes the file set aside by the previous case, which would
        // otherwise raise the count below to 2.
        std::filesystem::remove_all(QXFacebookClient_Local::ProfilePath().parent_path());
        std::filesystem::create_directories(QXFacebookClient_Local::ProfilePath().parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Start reads it.
        std::ofstream(QXFacebookClient_Local::ProfilePath()) << text;
        Start();
        // Two of the damaged texts say LoggedIn is true; the new profile must not take that over.
        EXPECT_FALSE(QXPlatform::IsLoggedIn());
        const auto profile = QXFacebookClient_Local::ReadProfile();
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->m_Friends.size(),
                  static_cast<size_t>(QXFacebookClient_Local::NewProfileFriendCount));
        int aside = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(QXFacebookClient_Local::ProfilePath().parent_path())) {
            // A find result of 0 means the name begins with this prefix; whatever follows it is
            // left open.
            aside += entry.path().filename().string().find("profile.json.corrupt-") == 0 ? 1 : 0;
        }
        EXPECT_EQ(aside, 1);
        Stop();
    }
}

} // namespace
