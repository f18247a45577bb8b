/*
 * Loads the mail account from a JSON file and answers with a reason instead of settings when
 * something is wrong. Load opens the file, checks its type, permission bits and size on the open
 * descriptor, reads it and hands the text to Parse. Parse walks the keys once, checks each value
 * as it is stored, and tests after the walk that the required ones were good. A refusal is an
 * empty optional with the reason in `problem`.
 */
#include "platform/mail/QXMailSettings.h"

#include "engine/io/Paths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr double kMaxTimeoutSeconds = 3600;

bool HasControl(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, compare below 0x20
        // and pass for a control character; the cast prevents that.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return true;
        }
    }
    return false;
}

// local@domain, without the characters that would need quoting in a header or
// end the address in an SMTP command.
bool IsMailbox(std::string_view text) {
    // Both sides of the '@' must hold something: "a@b" passes, "@b" and "a@" do not.
    const size_t at = text.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < text.size() &&
           text.find_first_of(" <>(),;:\"\\[]") == std::string_view::npos;
}

bool IsHost(std::string_view text) {
    return !text.empty() && text.find_first_of(" /?#@\\") == std::string_view::npos;
}

std::optional<long> TimeoutMs(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double seconds = value.get<double>();
    // Negated so that a value for which either comparison is false, NaN included, is refused. The
    // upper bound also keeps the milliseconds at 3600000 or less, which fits a 32-bit long.
    if (!(seconds > 0 && seconds <= kMaxTimeoutSeconds)) {
        return std::nullopt;
    }
    // 1.5 becomes 1500, but 0.0004 rounds to 0, which libcurl does not take as a very short
    // timeout; hence the minimum of 1.
    return std::max(1L, std::lround(seconds * 1000));
}

std::optional<QXMailSettings> Refuse(std::string& problem, std::string why) {
    problem = std::move(why);
    return std::nullopt;
}

} // namespace

std::filesystem::path QXMailSettings::FilePath() {
    return eng::Paths::SettingsDir() / FileName;
}

std::optional<QXMailSettings> QXMailSettings::Parse(std::string_view text, std::string& problem) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return Refuse(problem, "not a JSON object");
    }
    QXMailSettings settings;
    // A flag stays false both when its key is absent and when its value fails the check, so one
    // test after the loop covers both cases.
    bool host = false;
    bool report = false;
    bool purchase = false;
    bool password = false;
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        // Comes before any reason that quotes the key, so those reasons stay on one line.
        if (HasControl(key)) {
            return Refuse(problem, "a key holds a line break or another control character");
        }
        if (value.is_string() && HasControl(value.get_ref<const std::string&>())) {
            return Refuse(problem, key + " holds a line break or another control character");
        }
        // A value that is not a string becomes "", which the checks on the five text keys all
        // refuse, so none of them needs a type test of its own.
        const auto text = [&value]() -> std::string {
            return value.is_string() ? value.get<std::string>() : "";
        };
        if (key == "Host") {
            settings.m_Host = text();
            host = IsHost(settings.m_Host);
        } else if (key == "ReportMailbox") {
            settings.m_ReportMailbox = text();
            report = IsMailbox(settings.m_ReportMailbox);
        } else if (key == "PurchaseMailbox") {
            settings.m_PurchaseMailbox = text();
            purchase = IsMailbox(settings.m_PurchaseMailbox);
        } else if (key == "Password") {
            settings.m_Password = text();
            password = !settings.m_Password.empty();
        } else if (key == "CaFile") {
            settings.m_CaFile = text();
            if (settings.m_CaFile.empty()) {
                return Refuse(problem, "CaFile is not a path");
            }
        } else if (key == "Port") {
            // The type is tested first because get throws on a string. The range is tested in 64
            // bits before narrowing: 4294967883 would otherwise wrap to 587 in an int.
            if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
                value.get<std::int64_t>() > 65535) {
                return Refuse(problem, "Port is not a port number");
            }
            settings.m_Port = value.get<int>();
        } else if (key == "ConnectTimeoutSeconds" || key == "TimeoutSeconds") {
            const std::optional<long> ms = TimeoutMs(value);
            if (!ms) {
                return Refuse(problem, key + " is not a number of seconds above 0 and up to 3600");
            }
            (key == "TimeoutSeconds" ? settings.m_TimeoutMs : settings.m_ConnectTimeoutMs) = *ms;
        } else {
            // A misspelt optional key is reported here instead of quietly leaving its default in
            // force.
            return Refuse(problem, "the key " + key + " is unknown");
        }
    }
    if (!host) {
        return Refuse(problem, "Host is not a host name or address");
    }
    if (!report || !purchase) {
        return Refuse(problem, "ReportMailbox and PurchaseMailbox must both be mail addresses");
    }
    if (!password) {
        return Refuse(problem, "Password is not the enciphered password");
    }
    return settings;
}

std::optional<QXMailSettings> QXMailSettings::Load(std::string& problem) {
    // The text doubles as the failure flag after the file is closed, so a reason left over from an
    // earlier call would refuse a good file.
    problem.clear();
    const std::filesystem::path path = FilePath();
    // Opened before it is looked at, so the mode checked is the mode of the file read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return Refuse(problem,
                      errno == ENOENT ? "missing" : std::string("unreadable: ") + std::strerror(errno));
    }
    struct stat info {};
    std::string text;
    // Opening read-only also succeeds on a directory, and O_NONBLOCK lets a FIFO open without
    // waiting for a writer, so the type is tested here. These branches set `problem` instead of
    // returning because the descriptor must still be closed.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "not a regular file";
    } else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        problem = std::string("open to its group or others (mode ") + mode + "; it must be 0600)";
    } else if (info.st_size > static_cast<off_t>(kMaxFileBytes)) {
        problem = "larger than 64 KiB";
    } else {
        text.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        // A read may return less than asked or be interrupted by a signal, so it goes on from
        // `done`. End of file or an error leaves `done` short, as when the file shrank after
        // fstat.
        while (done < text.size()) {
            const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            done += static_cast<size_t>(got);
        }
        if (done != text.size()) {
            problem = "could not be read whole";
        }
        text.resize(done);
    }
    ::close(fd);
    if (!problem.empty()) {
        return std::nullopt;
    }
    return Parse(text, problem);
}
