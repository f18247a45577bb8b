#pragma once

#include "platform/login/QXPlatformUserData.h"

#include <string>

// The social requests for a game that has no login: each answers "not login".
class QXPlatformLogic {
public:
    static constexpr const char* NotLoginError = "not login";

    static bool IsLoggedIn() { return false; }
    static void RequestMyInfo(FNPlatformUser callback);
    static void RequestPicture(const std::string& uid, FNPlatformPicture callback);
    static void RequestName(const std::string& uid, FNPlatformName callback);
    static void RequestNameAndPicture(const std::string& uid, FNPlatformUser callback);
    static void RequestFriendList(FNPlatformFriends callback);
};
