/*
 * Turns the raw text of a mail into values a test can compare. Parse splits the text at the first
 * blank line and walks the header lines once, with m_LastName remembering which header a folded
 * line extends. Only then does it decode the subject and the body, since both need the finished
 * header map. Both decodings go through DecodeMailBase64, and text that does not decode ends as an
 * empty optional, not as an exception.
 */
#pragma once

#include <openssl/evp.h>

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base64 as a mail reader decodes it: line breaks skipped; nothing for text that
// is not Base64.
inline std::optional<std::string> DecodeMailBase64(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (c != '\r' && c != '\n') {
            compact += c;
        }
    }
    // Base64 packs three bytes into four characters, so another length is refused. Empty text
    // passes and gives an empty string.
    if (compact.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out(compact.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                     reinterpret_cast<const unsigned char*>(compact.data()),
                                     static_cast<int>(compact.size()));
    if (size < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock also counts the zero bytes that '=' stands for, so they are cut off: "YQ=="
    // gives three bytes, has two '=' and keeps one, "a".
    size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') {
        ++padding;
    }
    out.resize(static_cast<size_t>(size) - padding);
    return out;
}

// A mail as its reader sees it: the headers unfolded, by lower-case name, with
// the subject's encoded words and the Base64 body decoded.
struct ReceivedMail {
    std::map<std::string, std::string> m_Headers;
    // The lines as they came, a folded header in its separate parts; lines without a colon are
    // kept here too.
    std::vector<std::string> m_HeaderLines;
    // Empty without a subject header, and also when part of the value is not an encoded word.
    std::optional<std::string> m_Subject;
    std::optional<std::string> m_Body;

    static ReceivedMail Parse(std::string_view text) {
        ReceivedMail mail;
        const size_t split = text.find("\r\n\r\n");
        const std::string_view head = text.substr(0, split);
        const std::string_view body =
            split == std::string_view::npos ? std::string_view() : text.substr(split + 4);
        // The last line sets at to head.size() + 2, which ends the loop.
        for (size_t at = 0; at <= head.size();) {
            size_t end = head.find("\r\n", at);
            end = end == std::string_view::npos ? head.size() : end;
            const std::string_view line = head.substr(at, end - at);
            mail.m_HeaderLines.emplace_back(line);
            if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !mail.m_Headers.empty()) {
                // The leading blank stays in the value; DecodeWords skips it between two words.
                mail.m_Headers[mail.m_LastName] += line;
            } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
                mail.m_LastName = Lower(line.substr(0, colon));
                std::string_view value = line.substr(colon + 1);
                while (!value.empty() && value.front() == ' ') {
                    value.remove_prefix(1);
                }
                // A repeated header replaces the earlier value.
                mail.m_Headers[mail.m_LastName] = std::string(value);
            }
            at = end + 2;
        }
        if (const auto it = mail.m_Headers.find("subject"); it != mail.m_Headers.end()) {
            mail.m_Subject = DecodeWords(it->second);
        }
        // With another encoding, or none, m_Body stays empty.
        if (const auto it = mail.m_Headers.find("content-transfer-encoding"); it != mail.m_Headers.end()) {
            if (Lower(it->second) == "base64") {
                mail.m_Body = DecodeMailBase64(body);
            }
        }
        return mail;
    }

private:
    static std::string Lower(std::string_view text) {
        std::string out(text);
        for (char& c : out) {
            // std::tolower is undefined for negative values, hence the cast to unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return out;
    }

    // RFC 2047: B-encoded UTF-8 words, the blanks between two of them dropped;
    // nothing when a word is not one.
    static std::optional<std::string> DecodeWords(std::string_view value) {
        std::string out;
        size_t at = 0;
        while (at < value.size()) {
            while (at < value.size() && (value[at] == ' ' || value[at] == '\t')) {
                ++at;
            }
            if (at == value.size()) {
                break;
            }
            constexpr std::string_view kStart = "=?UTF-8?B?";
            if (value.substr(at, kStart.size()) != kStart) {
                return std::nullopt;
            }
            // Base64 has no '?', so the first "?=" after the prefix closes the word.
            const size_t end = value.find("?=", at + kStart.size());
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            const auto word = DecodeMailBase64(value.substr(at + kStart.size(), end - at - kStart.size()));
            if (!word) {
                return std::nullopt;
            }
            out += *word;
            at = end + 2;
        }
        return out;
    }

    std::string m_LastName;
};
