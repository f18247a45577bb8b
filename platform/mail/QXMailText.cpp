/*
 * Fills numbered placeholders in one pass, copying the text between them and leaving a brace that
 * starts no valid placeholder as it is.
 */
#include "platform/mail/QXMailText.h"

#include <cctype>

std::string QXMailText::Format(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(format.size());
    size_t at = 0;
    while (at < format.size()) {
        const size_t open = format.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        size_t end = open + 1;
        size_t index = 0;
        // Takes three digits at most, so the index stays at 999 or below and cannot overflow.
        while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end])) &&
               end - open <= 3) {
            index = index * 10 + static_cast<size_t>(format[end] - '0');
            ++end;
        }
        // With two values "{1}" is replaced, while "{2}", "{}" and "{x}" stay as written. Inserted
        // values are not scanned again.
        const bool placeholder =
            end > open + 1 && end < format.size() && format[end] == '}' && index < values.size();
        out.append(format.substr(at, open - at));
        if (placeholder) {
            out.append(values.begin()[index]);
            at = end + 1;
        } else {
            out.push_back('{');
            at = open + 1;
        }
    }
    out.append(format.substr(at));
    return out;
}
