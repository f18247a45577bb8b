#pragma once

#include "engine/gfx/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One user of the social platform. The picture is kept as pixels: nothing of
// the game shows it, and a screen that does makes its texture from them.
struct QXPlatformUserData {
    // With the platform's prefix.
    std::string m_UID;
    std::string m_Name;
    std::shared_ptr<const eng::Image> m_UserImage;
};

// An empty error text is success in every answer.
using FNPlatformResult = std::function<void(const std::string& error)>;
using FNPlatformUser =
    std::function<void(const std::string& error, std::shared_ptr<const QXPlatformUserData> user)>;
using FNPlatformFriends =
    std::function<void(const std::string& error, const std::vector<QXPlatformUserData>& friends)>;
using FNPlatformPicture =
    std::function<void(const std::string& error, std::shared_ptr<const eng::Image> picture)>;
using FNPlatformName =
    std::function<void(const std::string& error, const std::string& uid, const std::string& name)>;
