/*
 * Adds one key or array index to a pointer, escaping a key so that it stays a single step.
 */
#include "engine/templates/JsonPointer.h"

namespace eng {

// Key "a/b~c" under "/x" gives "/x/a~1b~0c".
std::string JsonPointer::Append(std::string_view base, std::string_view key) {
    std::string out(base);
    out += '/';
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonPointer::Append(std::string_view base, std::size_t index) {
    std::string out(base);
    out += '/';
    out += std::to_string(index);
    return out;
}

} // namespace eng
