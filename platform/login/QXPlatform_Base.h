#pragma once

#include "engine/core/Component.h"
#include "platform/login/QXPlatformUserData.h"

#include <cstdint>
#include <string>

// A social platform. This base is the platform that is not there: it answers
// every request at once with "not support" (three of them spelled as the
// platform clients have always spelled them).
class QXPlatform_Base : public eng::Component {
public:
    static constexpr const char* NotSupportError = "not support";
    static constexpr const char* NotSuportError = "not suport";
    // Not initialised, or not logged in.
    static constexpr std::uint32_t NotLoginTextId = 502530;
    // Login failed or was cancelled.
    static constexpr std::uint32_t LoginFailedTextId = 633858;

    // The component of that kind on the object, added when there is none.
    template <typename T> static T* Create(eng::Object& object) {
        T* platform = object.GetComponent<T>();
        return platform != nullptr ? platform : object.AddComponent<T>();
    }

    virtual bool IsLoggedIn() const { return false; }
    virtual std::string UID() const { return {}; }
    virtual void Initialize() {}
    virtual void Release() {}
    virtual void Login(FNPlatformResult callback);
    virtual void Logout() {}
    virtual void ShareLink() {}
    virtual void RequestMyInfo(FNPlatformUser callback);
    virtual void RequestFriendList(FNPlatformFriends callback);
    virtual void SendRequestNameAndPictureByPlatformUID(const std::string& uid, FNPlatformUser callback);
    virtual void SendRequestPictureByPlatformUID(const std::string& uid, FNPlatformPicture callback);
    virtual void SendRequestNameByPlatformUID(const std::string& uid, FNPlatformName callback);
    virtual void NotifyPause(bool /*paused*/) {}
    virtual std::string GetUIDPrefix() const { return {}; }
};
