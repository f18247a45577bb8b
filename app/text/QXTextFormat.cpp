/*
 * Fills numbered placeholders in one pass from left to right, copying whatever it cannot resolve.
 * Inserted arguments are not scanned again, so braces inside them stay as they are.
 */
#include "app/text/QXTextFormat.h"

#include <charconv>
#include <cstddef>

namespace {

template <typename T> std::string Shortest(T value) {
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error goes unchecked. An exponent is used where it is shorter: 100000.0 gives "1e+05".
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// The argument index of a placeholder whose digits run from `begin` up to the
// closing brace at `end`; -1 when they are not all digits.
long IndexOf(std::string_view pattern, std::size_t begin, std::size_t end) {
    // At most six digits keep the index within even a 32-bit long; "{}" has none and is refused.
    if (begin == end || end - begin > 6) {
        return -1;
    }
    long index = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = pattern[i];
        if (c < '0' || c > '9') {
            return -1;
        }
        index = index * 10 + (c - '0');
    }
    return index;
}

} // namespace

std::string QXTextFormat::Apply(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and "{{{0}}}" puts
        // the argument in braces.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            const long index = close != std::string_view::npos ? IndexOf(pattern, i + 1, close) : -1;
            if (index >= 0 && static_cast<std::size_t>(index) < args.size()) {
                out += args[static_cast<std::size_t>(index)];
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string QXTextFormat::ToText(float value) {
    return Shortest(value);
}

std::string QXTextFormat::ToText(double value) {
    return Shortest(value);
}
