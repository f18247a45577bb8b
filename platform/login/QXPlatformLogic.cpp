#include "platform/login/QXPlatformLogic.h"

void QXPlatformLogic::RequestMyInfo(FNPlatformUser callback) {
    if (callback) {
        callback(NotLoginError, nullptr);
    }
}

void QXPlatformLogic::RequestPicture(const std::string& /*uid*/, FNPlatformPicture callback) {
    if (callback) {
        callback(NotLoginError, nullptr);
    }
}

void QXPlatformLogic::RequestName(const std::string& /*uid*/, FNPlatformName callback) {
    if (callback) {
        callback(NotLoginError, "", "");
    }
}

void QXPlatformLogic::RequestNameAndPicture(const std::string& /*uid*/, FNPlatformUser callback) {
    if (callback) {
        callback(NotLoginError, nullptr);
    }
}

void QXPlatformLogic::RequestFriendList(FNPlatformFriends callback) {
    if (callback) {
        callback(NotLoginError, {});
    }
}
