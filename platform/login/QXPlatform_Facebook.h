#pragma once

#include "platform/login/QXFacebookClient.h"
#include "platform/login/QXPlatform_Base.h"

#include <functional>
#include <memory>
#include <string>

// The social platform over the Facebook service. Its user ids carry the
// prefix "f"; requests by id take it off before they reach the graph.
class QXPlatform_Facebook : public QXPlatform_Base {
public:
    static constexpr const char* UIDPrefix = "f";
    static constexpr const char* ShareTitle = "Share";
    static constexpr const char* ShareDescription = "Enjoy!";

    // The client the component starts with; empty gives our local stand-in.
    using ClientFactory = std::function<std::unique_ptr<QXFacebookClient>()>;
    static void SetClientFactory(ClientFactory factory);

    void Awake() override;
    void Update() override;
    void Describe(eng::Fields& fields) override;

    bool IsLoggedIn() const override;
    std::string UID() const override;
    void Login(FNPlatformResult callback) override;
    void Logout() override;
    void ShareLink() override;
    void RequestMyInfo(FNPlatformUser callback) override;
    // A page that fails ends the list: its error comes with the friends collected so far.
    void RequestFriendList(FNPlatformFriends callback) override;
    void SendRequestNameAndPictureByPlatformUID(const std::string& uid, FNPlatformUser callback) override;
    void SendRequestPictureByPlatformUID(const std::string& uid, FNPlatformPicture callback) override;
    void SendRequestNameByPlatformUID(const std::string& uid, FNPlatformName callback) override;
    std::string GetUIDPrefix() const override { return UIDPrefix; }

    const std::string& GetShareLinkAddress() const { return m_ShareLink; }
    void SetShareLinkAddress(std::string link) { m_ShareLink = std::move(link); }

private:
    struct FriendCollection;

    void RequestFriendPage(std::shared_ptr<FriendCollection> collection, const std::string& after);
    // Both answer with the id as the graph knows it, without the prefix.
    void RequestName(const std::string& graphUid, FNPlatformName callback);
    void RequestPicture(const std::string& graphUid, FNPlatformPicture callback);

    static inline ClientFactory ms_ClientFactory;

    std::unique_ptr<QXFacebookClient> m_Client;
    // The address shared; a setting of the object.
    std::string m_ShareLink;
};
