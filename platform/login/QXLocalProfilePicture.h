#pragma once

#include "engine/gfx/Image.h"

#include <memory>
#include <string_view>

// A picture for a user of the local profile: 128 × 128 pixels, a symmetric
// pattern in a colour of its own, both made from the user id, so every user
// always looks the same and two users rarely alike.
class QXLocalProfilePicture {
public:
    static constexpr int Size = 128;

    static std::shared_ptr<const eng::Image> Generate(std::string_view uid);
};
