#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Texture;
}

// Pictures to and from text, for records that carry an image inline. Textures
// live on the GPU: without a renderer every operation gives none.
class QXTextureUtil {
public:
    // Base64 of a PNG or JPEG file; none for empty text, text that is not
    // Base64 or bytes that are no such picture.
    static std::unique_ptr<eng::Texture> FromBase64(std::string_view text);
    // The texture as a PNG file in Base64; "" for none.
    static std::string ToBase64(const eng::Texture* texture);
    // A new texture with the same pixels and name; none for none.
    static std::unique_ptr<eng::Texture> Clone(const eng::Texture* texture);
};
