#include "platform/login/QXPlatform_Facebook.h"

#include "app/text/QXTextLookup.h"
#include "engine/core/Ref.h"
#include "engine/templates/Fields.h"
#include "platform/login/QXFacebookClient_Local.h"
#include "tagdata/strings/QXStringUtil.h"

#include <vector>

namespace {

constexpr const char* kPictureQuery = "/picture?width=128&height=128";

std::string Text(std::uint32_t id) {
    return QXTextLookup::GetText(id).value_or("");
}

std::string TextMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) {
        return {};
    }
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string WithPrefix(std::string uid) {
    QXTag::QXStringUtil::AddPrefix(uid, QXPlatform_Facebook::UIDPrefix);
    return uid;
}

std::string WithoutPrefix(std::string uid) {
    QXTag::QXStringUtil::RemovePrefix(uid, QXPlatform_Facebook::UIDPrefix);
    return uid;
}

// The cursor of the next page; empty on the last page.
std::string NextCursor(const nlohmann::json& answer) {
    if (!answer.is_object() || !answer.contains("paging")) {
        return {};
    }
    const nlohmann::json& paging = answer["paging"];
    return paging.is_object() && paging.contains("cursors") ? TextMember(paging["cursors"], "after")
                                                            : std::string();
}

} // namespace

struct QXPlatform_Facebook::FriendCollection {
    std::vector<QXPlatformUserData> m_Friends;
    std::string m_LastCursor;
    FNPlatformFriends m_Callback;
};

void QXPlatform_Facebook::SetClientFactory(ClientFactory factory) {
    ms_ClientFactory = std::move(factory);
}

void QXPlatform_Facebook::Awake() {
    m_Client = ms_ClientFactory ? ms_ClientFactory() : std::make_unique<QXFacebookClient_Local>();
    if (m_Client->IsInitialized()) {
        m_Client->ActivateApp();
        return;
    }
    m_Client->Init([self = eng::Ref<QXPlatform_Facebook>(this)] {
        if (self && self->m_Client->IsInitialized()) {
            self->m_Client->ActivateApp();
        }
    });
}

void QXPlatform_Facebook::Update() {
    m_Client->Update();
}

void QXPlatform_Facebook::Describe(eng::Fields& fields) {
    fields("ShareLink", m_ShareLink);
}

bool QXPlatform_Facebook::IsLoggedIn() const {
    return m_Client->IsLoggedIn();
}

std::string QXPlatform_Facebook::UID() const {
    return WithPrefix(m_Client->AccessTokenUserId());
}

void QXPlatform_Facebook::Login(FNPlatformResult callback) {
    if (!callback) {
        callback = [](const std::string&) {};
    }
    if (!m_Client->IsInitialized()) {
        callback(Text(NotLoginTextId));
        return;
    }
    if (IsLoggedIn() && !UID().empty()) {
        callback("");
        return;
    }
    m_Client->LogInWithReadPermissions(
        {"public_profile", "email", "user_friends"},
        [callback = std::move(callback)](const std::optional<QXFacebookClient::LoginResult>& result) {
            if (result && !result->m_Error.empty()) {
                callback(result->m_Error);
            } else if (!result || result->m_Cancelled || !result->m_AccessTokenUserId) {
                callback(Text(LoginFailedTextId));
            } else {
                callback("");
            }
        });
}

void QXPlatform_Facebook::Logout() {
    if (IsLoggedIn()) {
        m_Client->LogOut();
    }
}

void QXPlatform_Facebook::ShareLink() {
    m_Client->ShareLink(m_ShareLink, ShareTitle, ShareDescription);
}

void QXPlatform_Facebook::RequestMyInfo(FNPlatformUser callback) {
    if (!callback) {
        callback = [](const std::string&, std::shared_ptr<const QXPlatformUserData>) {};
    }
    m_Client->API("/me", {},
                  [self = eng::Ref<QXPlatform_Facebook>(this),
                   callback = std::move(callback)](const QXFacebookClient::GraphResult& me) {
                      if (!me.m_Error.empty()) {
                          callback(me.m_Error, nullptr);
                          return;
                      }
                      if (!self) {
                          return;
                      }
                      auto user = std::make_shared<QXPlatformUserData>();
                      user->m_UID = WithPrefix(TextMember(me.m_Result, "id"));
                      user->m_Name = TextMember(me.m_Result, "name");
                      self->m_Client->API(std::string("/me") + kPictureQuery, {},
                                          [user, callback](const QXFacebookClient::GraphResult& picture) {
                                              if (!picture.m_Error.empty()) {
                                                  callback(picture.m_Error, nullptr);
                                                  return;
                                              }
                                              user->m_UserImage = picture.m_Texture;
                                              callback("", user);
                                          });
                  });
}

void QXPlatform_Facebook::RequestFriendList(FNPlatformFriends callback) {
    if (!callback) {
        callback = [](const std::string&, const std::vector<QXPlatformUserData>&) {};
    }
    if (!IsLoggedIn()) {
        callback(Text(NotLoginTextId), {});
        return;
    }
    auto collection = std::make_shared<FriendCollection>();
    collection->m_Callback = std::move(callback);
    RequestFriendPage(collection, "");
}

void QXPlatform_Facebook::RequestFriendPage(std::shared_ptr<FriendCollection> collection,
                                            const std::string& after) {
    QXFacebookClient::Params params;
    if (!after.empty()) {
        params["after"] = after;
    }
    m_Client->API(
        "/me/friends", params,
        [self = eng::Ref<QXPlatform_Facebook>(this), collection](const QXFacebookClient::GraphResult& page) {
            if (!page.m_Error.empty()) {
                collection->m_Callback(page.m_Error, collection->m_Friends);
                return;
            }
            if (page.m_Result.is_object() && page.m_Result.contains("data") &&
                page.m_Result["data"].is_array()) {
                for (const nlohmann::json& entry : page.m_Result["data"]) {
                    collection->m_Friends.push_back(
                        {WithPrefix(TextMember(entry, "id")), TextMember(entry, "name"), nullptr});
                }
            }
            // A page that points nowhere new would ask for itself forever.
            const std::string next = NextCursor(page.m_Result);
            if (next.empty() || next == collection->m_LastCursor) {
                collection->m_Callback("", collection->m_Friends);
                return;
            }
            if (!self) {
                return;
            }
            collection->m_LastCursor = next;
            self->RequestFriendPage(collection, next);
        });
}

void QXPlatform_Facebook::SendRequestNameAndPictureByPlatformUID(const std::string& uid,
                                                                 FNPlatformUser callback) {
    if (!callback) {
        callback = [](const std::string&, std::shared_ptr<const QXPlatformUserData>) {};
    }
    if (!IsLoggedIn()) {
        callback(Text(NotLoginTextId), nullptr);
        return;
    }
    RequestName(WithoutPrefix(uid), [self = eng::Ref<QXPlatform_Facebook>(this),
                                     callback = std::move(callback)](const std::string& error,
                                                                     const std::string& graphUid,
                                                                     const std::string& name) {
        if (!error.empty()) {
            callback(error, nullptr);
            return;
        }
        if (!self) {
            return;
        }
        self->RequestPicture(graphUid, [graphUid, name, callback](const std::string& pictureError,
                                                                  std::shared_ptr<const eng::Image> picture) {
            if (!pictureError.empty()) {
                callback(pictureError, nullptr);
                return;
            }
            callback("", std::make_shared<QXPlatformUserData>(
                             QXPlatformUserData{WithPrefix(graphUid), name, std::move(picture)}));
        });
    });
}

void QXPlatform_Facebook::SendRequestPictureByPlatformUID(const std::string& uid,
                                                          FNPlatformPicture callback) {
    if (!callback) {
        callback = [](const std::string&, std::shared_ptr<const eng::Image>) {};
    }
    if (!IsLoggedIn()) {
        callback(Text(NotLoginTextId), nullptr);
        return;
    }
    RequestPicture(WithoutPrefix(uid), std::move(callback));
}

void QXPlatform_Facebook::SendRequestNameByPlatformUID(const std::string& uid, FNPlatformName callback) {
    if (!callback) {
        callback = [](const std::string&, const std::string&, const std::string&) {};
    }
    if (!IsLoggedIn()) {
        callback(Text(NotLoginTextId), "", "");
        return;
    }
    RequestName(WithoutPrefix(uid), std::move(callback));
}

void QXPlatform_Facebook::RequestName(const std::string& graphUid, FNPlatformName callback) {
    m_Client->API(graphUid, {},
                  [graphUid, callback = std::move(callback)](const QXFacebookClient::GraphResult& answer) {
                      if (!answer.m_Error.empty()) {
                          callback(answer.m_Error, "", "");
                          return;
                      }
                      callback("", graphUid, TextMember(answer.m_Result, "name"));
                  });
}

void QXPlatform_Facebook::RequestPicture(const std::string& graphUid, FNPlatformPicture callback) {
    m_Client->API("/" + graphUid + kPictureQuery, {},
                  [callback = std::move(callback)](const QXFacebookClient::GraphResult& answer) {
                      if (!answer.m_Error.empty()) {
                          callback(answer.m_Error, nullptr);
                          return;
                      }
                      callback("", answer.m_Texture);
                  });
}
