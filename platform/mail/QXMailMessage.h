#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// The text of one plain-text mail as SMTP carries it: headers, a blank line and
// the body, every line ended by CRLF. The subject travels as RFC 2047 encoded
// words and the body as Base64, so UTF-8, long lines and line breaks in either
// reach the reader as written and can never start a header or end the message.
class QXMailMessage {
public:
    static std::string Build(std::string_view from, const std::vector<std::string>& to,
                             std::string_view subject, std::string_view body,
                             std::chrono::system_clock::time_point date);

    // "=?UTF-8?B?...?=" words, split between characters, joined by a folded line
    // break.
    static std::string EncodeHeaderText(std::string_view text);

    // The date as a mail header writes it: "Tue, 01 Jul 2025 12:00:00 +0000".
    static std::string HeaderDate(std::chrono::system_clock::time_point date);
    // The UTC date and time as the standard library prints a time point:
    // "2025-07-01 12:00:00".
    static std::string UtcText(std::chrono::system_clock::time_point date);
};
