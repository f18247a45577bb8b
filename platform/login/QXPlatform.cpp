/*
 * Static front to the one login platform, which hangs on the same object as the QXPlatform
 * singleton. CreateAndInit picks and starts the implementation, and the other calls reach it
 * through GetPlatform. Calls made while there is no platform are harmless: queries give false or
 * an empty text, and requests with a callback are answered with an error. Those error answers come
 * inside the call itself, before it returns.
 */
#include "platform/login/QXPlatform.h"

#include "app/single/SGT.h"
#include "platform/login/QXPlatform_Base.h"
#include "platform/login/QXPlatform_Facebook.h"
#include "platform/system/QXSystemInfo.h"

// A repeated call returns early, so the platform is neither created nor initialised twice.
void QXPlatform::CreateAndInit() {
    if (Module::SGT<QXPlatform>::Instance() != nullptr) {
        return;
    }
    QXPlatform* platform = Module::SGT<QXPlatform>::Create(ObjectName, true);
    eng::Object& object = platform->GetObject();
    // The editor runs on the plain base class; every other build gets the Facebook platform.
    if (QXSystemInfo::GetBuildPlatform() == QXBuildPlatform::Editor) {
        platform->m_Platform = QXPlatform_Base::Create<QXPlatform_Base>(object);
    } else {
        platform->m_Platform = QXPlatform_Base::Create<QXPlatform_Facebook>(object);
    }
    // Comes after m_Platform is assigned, so code run by Initialize can already find the platform
    // through GetPlatform.
    platform->m_Platform->Initialize();
}

void QXPlatform::Release() {
    QXPlatform* platform = Module::SGT<QXPlatform>::Instance();
    if (platform == nullptr || !platform->m_Platform) {
        return;
    }
    // The platform shuts down while m_Platform still points to it; only then is the pointer
    // dropped, after which GetPlatform gives null.
    platform->m_Platform->Release();
    platform->m_Platform.Reset();
}

// Null before CreateAndInit and after Release, so callers have to test the result each time.
QXPlatform_Base* QXPlatform::GetPlatform() {
    const QXPlatform* platform = Module::SGT<QXPlatform>::Instance();
    return platform != nullptr ? platform->m_Platform.Get() : nullptr;
}

bool QXPlatform::IsLoggedIn() {
    const QXPlatform_Base* platform = GetPlatform();
    return platform != nullptr && platform->IsLoggedIn();
}

std::string QXPlatform::UID() {
    const QXPlatform_Base* platform = GetPlatform();
    return platform != nullptr ? platform->UID() : std::string();
}

void QXPlatform::Login(FNPlatformResult callback) {
    if (QXPlatform_Base* platform = GetPlatform(); platform != nullptr) {
        platform->Login(std::move(callback));
    } else if (callback) {
        // Runs on the caller's stack, so the caller must be ready for its callback before Login
        // returns.
        callback(QXPlatform_Base::NotSupportError);
    }
}

void QXPlatform::Logout() {
    if (QXPlatform_Base* platform = GetPlatform(); platform != nullptr) {
        platform->Logout();
    }
}

void QXPlatform::ShareLink() {
    if (QXPlatform_Base* platform = GetPlatform(); platform != nullptr) {
        platform->ShareLink();
    }
}

void QXPlatform::RequestMyInfo(FNPlatformUser callback) {
    if (QXPlatform_Base* platform = GetPlatform(); platform != nullptr) {
        platform->RequestMyInfo(std::move(callback));
    } else if (callback) {
        // The user is null here, so a callback has to look at the error before using it.
        callback(QXPlatform_Base::NotSupportError, nullptr);
    }
}

void QXPlatform::RequestFriendList(FNPlatformFriends callback) {
    if (QXPlatform_Base* platform = GetPlatform(); platform != nullptr) {
        platform->RequestFriendList(std::move(callback));
    } else if (callback) {
        callback(QXPlatform_Base::NotSupportError, {});
    }
}

void QXPlatform::SendRequestPictureByPlatformUID(const std::string& uid, FNPlatformPicture callback) {
    if (QXPlatform_Base* platform = GetPlatform(); platform != nullptr) {
        platform->SendRequestPictureByPlatformUID(uid, std::move(callback));
    } else if (callback) {
        callback(QXPlatform_Base::NotSuportError, nullptr);
    }
}

void QXPlatform::SendRequestNameByPlatformUID(const std::string& uid, FNPlatformName callback) {
    if (QXPlatform_Base* platform = GetPlatform(); platform != nullptr) {
        platform->SendRequestNameByPlatformUID(uid, std::move(callback));
    } else if (callback) {
        // Both texts are empty in this case; the error alone tells it from a real answer.
        callback(QXPlatform_Base::NotSuportError, "", "");
    }
}

void QXPlatform::SendRequestNameAndPictureByPlatformUID(const std::string& uid, FNPlatformUser callback) {
    if (QXPlatform_Base* platform = GetPlatform(); platform != nullptr) {
        platform->SendRequestNameAndPictureByPlatformUID(uid, std::move(callback));
    } else if (callback) {
        callback(QXPlatform_Base::NotSuportError, nullptr);
    }
}

void QXPlatform::OnApplicationPause(bool paused) {
    // The component exists before its platform is assigned and can outlast it, so a pause may find
    // none.
    if (m_Platform) {
        m_Platform->NotifyPause(paused);
    }
}
