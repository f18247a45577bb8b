#pragma once

#include "platform/login/QXFacebookClient.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Our stand-in for the Facebook service: a local profile, made once, with a
// player, a login state that lasts like the service's token, and friends that
// the graph hands out a page at a time. Pictures are made from the user ids;
// shared links are recorded in a file of their own.
class QXFacebookClient_Local : public QXFacebookClient {
public:
    static constexpr const char* ClientName = "Login";
    static constexpr int FriendsPerPage = 10;
    // The friends a new profile starts with: enough for more than one page.
    static constexpr int NewProfileFriendCount = 24;

    struct Friend {
        std::string m_Id;
        std::string m_Name;
    };

    struct Profile {
        std::string m_Id;
        std::string m_Name;
        bool m_LoggedIn = false;
        std::vector<Friend> m_Friends;
    };

    struct SharedLink {
        std::string m_Link;
        std::string m_Title;
        std::string m_Description;
        std::int64_t m_UnixMilliseconds = 0;
    };

    static std::filesystem::path ProfilePath();
    static std::filesystem::path SharesPath();
    // What the files hold; a damaged file is moved aside and reads as none.
    static std::optional<Profile> ReadProfile();
    static std::vector<SharedLink> ReadShares();
    static void WriteProfile(const Profile& profile);

    void Init(FNInitialized onInitialized) override;
    bool IsInitialized() const override { return m_Initialized; }
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return m_Initialized && m_Profile.m_LoggedIn; }
    std::string AccessTokenUserId() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, FNLogin callback) override;
    void LogOut() override;
    void API(const std::string& query, const Params& params, FNGraph callback) override;
    void ShareLink(const std::string& link, const std::string& title,
                   const std::string& description) override;
    void Update() override;

private:
    struct Answer {
        std::int64_t m_Frame;
        std::function<void()> m_Deliver;
    };

    static Profile NewProfile();
    void Later(std::function<void()> deliver);
    GraphResult Graph(const std::string& query, const Params& params) const;
    GraphResult FriendsPage(const Params& params) const;
    const std::string* NameOf(const std::string& id) const;

    bool m_Initialized = false;
    Profile m_Profile;
    std::vector<Answer> m_Answers;
};
