#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The report mail's account, from "mail.json" in the settings folder:
//   {"Host": "smtp.example.org", "Port": 587,
//    "ReportMailbox": "reports@example.org", "PurchaseMailbox": "purchases@example.org",
//    "Password": "<the password enciphered under the mail key, Base64>",
//    "CaFile": "/etc/ssl/certs/ca-certificates.crt",
//    "ConnectTimeoutSeconds": 10, "TimeoutSeconds": 30}
// Host, both mailboxes and the password are required; the rest are optional and
// take the values shown (no CaFile: the system's certificates).
struct QXMailSettings {
    static constexpr const char* FileName = "mail.json";
    static constexpr int DefaultPort = 587;
    static constexpr long DefaultConnectTimeoutMs = 10000;
    static constexpr long DefaultTimeoutMs = 30000;

    std::string m_Host;
    int m_Port = DefaultPort;
    std::string m_ReportMailbox;
    std::string m_PurchaseMailbox;
    std::string m_Password;
    std::string m_CaFile;
    long m_ConnectTimeoutMs = DefaultConnectTimeoutMs;
    long m_TimeoutMs = DefaultTimeoutMs;

    static std::filesystem::path FilePath();

    // Nothing, with the reason in `problem`, for a text that is not such an object,
    // a value of the wrong type or range, a key it does not know, or a text that
    // holds a line break or another control character (it would end a mail
    // header or an SMTP command early).
    static std::optional<QXMailSettings> Parse(std::string_view text, std::string& problem);

    // The settings file read and parsed. It holds the mail account, so it is also
    // refused when its group or others may open it; `problem` then says why, and
    // says "missing" when there is no file.
    static std::optional<QXMailSettings> Load(std::string& problem);
};
