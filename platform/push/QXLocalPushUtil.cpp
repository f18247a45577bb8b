#include "platform/push/QXLocalPushUtil.h"

namespace {

constexpr const char* kHexDigits = "0123456789ABCDEF";

// A channel outside 0..1 (or not a number) would index past the digits.
float Clamped(float channel) {
    if (!(channel > 0.0f)) {
        return 0.0f;
    }
    return channel < 1.0f ? channel : 1.0f;
}

} // namespace

std::string QXLocalPushUtil::ColorToHex(const glm::vec4& color) {
    std::string text;
    for (int channel = 0; channel < 3; ++channel) {
        const int v = static_cast<int>(Clamped(color[channel]) * 255.0f);
        text += kHexDigits[v / 16];
        text += kHexDigits[v % 16];
    }
    return text;
}
