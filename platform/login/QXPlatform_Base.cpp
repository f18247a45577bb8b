#include "platform/login/QXPlatform_Base.h"

void QXPlatform_Base::Login(FNPlatformResult callback) {
    if (callback) {
        callback(NotSupportError);
    }
}

void QXPlatform_Base::RequestMyInfo(FNPlatformUser callback) {
    if (callback) {
        callback(NotSupportError, nullptr);
    }
}

void QXPlatform_Base::RequestFriendList(FNPlatformFriends callback) {
    if (callback) {
        callback(NotSupportError, {});
    }
}

void QXPlatform_Base::SendRequestNameAndPictureByPlatformUID(const std::string& /*uid*/,
                                                             FNPlatformUser callback) {
    if (callback) {
        callback(NotSuportError, nullptr);
    }
}

void QXPlatform_Base::SendRequestPictureByPlatformUID(const std::string& /*uid*/,
                                                      FNPlatformPicture callback) {
    if (callback) {
        callback(NotSuportError, nullptr);
    }
}

void QXPlatform_Base::SendRequestNameByPlatformUID(const std::string& uid, FNPlatformName callback) {
    if (callback) {
        callback(NotSuportError, uid, "");
    }
}
