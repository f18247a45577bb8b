#include "platform/mail/QXMailMessage.h"

#include "meta/crypto/QXBase64.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <span>

namespace {

// 39 bytes make 52 Base64 characters, a word of 64 with "=?UTF-8?B?" and "?=":
// even after "Subject: " its line stays within the 76 characters RFC 2047 allows.
constexpr size_t kWordBytes = 39;
// 57 bytes make one Base64 line of 76 characters, the longest MIME allows.
constexpr size_t kLineBytes = 57;

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::tm UtcParts(std::chrono::system_clock::time_point date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    return parts;
}

// Text bodies are CRLF-ended before they are encoded, whatever ends their lines.
std::string WithCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string QXMailMessage::EncodeHeaderText(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        size_t take = std::min(kWordBytes, text.size());
        while (take < text.size() && take > 0 && IsContinuation(text[take])) {
            --take;
        }
        if (take == 0) {
            // Not UTF-8: split anywhere rather than never.
            take = std::min(kWordBytes, text.size());
        }
        if (!out.empty()) {
            out += "\r\n ";
        }
        out += "=?UTF-8?B?";
        out += QXBase64::Encode(BytesOf(text.substr(0, take)));
        out += "?=";
        text.remove_prefix(take);
    }
    return out;
}

std::string QXMailMessage::HeaderDate(std::chrono::system_clock::time_point date) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm parts = UtcParts(date);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[parts.tm_wday % 7],
                  parts.tm_mday, kMonths[parts.tm_mon % 12], parts.tm_year + 1900, parts.tm_hour,
                  parts.tm_min, parts.tm_sec);
    return text;
}

std::string QXMailMessage::UtcText(std::chrono::system_clock::time_point date) {
    const std::tm parts = UtcParts(date);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::string QXMailMessage::Build(std::string_view from, const std::vector<std::string>& to,
                                 std::string_view subject, std::string_view body,
                                 std::chrono::system_clock::time_point date) {
    std::string text;
    text += "Date: " + HeaderDate(date) + "\r\n";
    text += "From: ";
    text += from;
    text += "\r\nTo: ";
    for (size_t i = 0; i < to.size(); ++i) {
        text += i == 0 ? "" : ", ";
        text += to[i];
    }
    text += "\r\nSubject: " + EncodeHeaderText(subject) + "\r\n";
    text += "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=UTF-8\r\n"
            "Content-Transfer-Encoding: base64\r\n"
            "\r\n";
    const std::string plain = WithCrlf(body);
    const std::string_view rest = plain;
    for (size_t at = 0; at < rest.size(); at += kLineBytes) {
        text += QXBase64::Encode(BytesOf(rest.substr(at, kLineBytes)));
        text += "\r\n";
    }
    return text;
}
