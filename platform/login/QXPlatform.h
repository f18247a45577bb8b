#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/login/QXPlatformUserData.h"

#include <string>

class QXPlatform_Base;

// The social login facade, on an object kept across scene loads. Without a
// platform every request answers at once that it is not supported.
class QXPlatform : public eng::Component {
public:
    static constexpr const char* ObjectName = "Platform";

    // Once: the object, and the platform the build platform picks (the editor
    // has none of its own), initialised.
    static void CreateAndInit();
    static void Release();
    static QXPlatform_Base* GetPlatform();

    static bool IsLoggedIn();
    static std::string UID();
    static void Login(FNPlatformResult callback);
    static void Logout();
    static void ShareLink();
    static void RequestMyInfo(FNPlatformUser callback);
    static void RequestFriendList(FNPlatformFriends callback);
    static void SendRequestPictureByPlatformUID(const std::string& uid, FNPlatformPicture callback);
    static void SendRequestNameByPlatformUID(const std::string& uid, FNPlatformName callback);
    static void SendRequestNameAndPictureByPlatformUID(const std::string& uid, FNPlatformUser callback);

    void OnApplicationPause(bool paused) override;

private:
    eng::Ref<QXPlatform_Base> m_Platform;
};
