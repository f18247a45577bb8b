/*
 * Checks a link and passes it to xdg-open as a single program argument. Open runs three stages in
 * order, each of which logs its failure and ends the call: Refusal judges the link, FindOpener
 * searches PATH for the program, and Launch starts it through a double fork. Success means that
 * the program was started, not that it managed to show the link.
 */
#include "platform/device/QXURLOpener.h"

#include "app/debug/QXDebug.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kOpener = "xdg-open";

// The prefix must be given in lower case, since only the text is folded, and only its ASCII
// letters.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The path of a file: URL ("file:///p", "file://localhost/p" or "file:/p"),
// percent-decoded; empty when it is none or decodes to a NUL.
std::string FilePathOf(std::string_view url) {
    // The caller has already matched "file:", whose five characters are dropped here.
    std::string_view rest = url.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos) {
            return {};
        }
        const std::string_view host = rest.substr(0, slash);
        // The length test turns the prefix match into equality, so "localhost.example" is not
        // taken for this machine.
        if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost"))) {
            return {};
        }
        rest.remove_prefix(slash);
    }
    if (!rest.starts_with('/')) {
        return {};
    }
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // Both digits must lie inside the text. In "/a%20" the sign is at 2 and 2 + 2 < 5 holds;
        // in "/a%2" it fails and the whole path is rejected.
        const int high = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(rest[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) {
            return {};
        }
        // "%20" gives 2 * 16 + 0 = 32, a space.
        path += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return path;
}

// Why the link is refused; empty when it may go.
std::string_view Refusal(std::string_view url) {
    if (url.empty()) {
        return "an empty link";
    }
    if (HasControlCharacter(url)) {
        return "a link with a control character";
    }
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
        const std::string_view rest = url.substr(url.find("://") + 3);
        if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
            return "a web link without a host";
        }
        return {};
    }
    if (StartsWithNoCase(url, "file:")) {
        const std::string path = FilePathOf(url);
        std::error_code error;
        // With an error code the test returns false instead of throwing for a path that cannot be
        // examined.
        if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
            return "a file link to no existing file";
        }
        return {};
    }
    return "a link that is neither a web link nor a file link";
}

// The opener's file on PATH, found before the fork so the child only execs.
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "";
    while (!dirs.empty()) {
        const size_t end = std::min(dirs.find(':'), dirs.size());
        const std::string_view dir = dirs.substr(0, end);
        // Steps over the colon too; the last entry has none, hence the limit to what remains.
        dirs.remove_prefix(std::min(end + 1, dirs.size()));
        // An empty or relative entry would look in whatever the current folder is.
        if (dir.empty() || dir.front() != '/') {
            continue;
        }
        std::string file(dir);
        file += '/';
        file += kOpener;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0) {
            return file;
        }
    }
    return {};
}

// Starts the opener detached from this process: a child forks the opener and
// ends at once, so nothing is left to reap, and a close-on-exec pipe tells
// whether the exec happened.
bool Launch(const std::string& opener, const std::string& url) {
    int pipe[2] = {-1, -1};
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return false;
    }
    // Built before the fork, so the new processes need not allocate. The program sees the bare
    // name as its first argument, while execv gets the full path.
    char* const argv[] = {const_cast<char*>(kOpener), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        return false;
    }
    if (child == 0) {
        ::close(pipe[0]);
        // This second process becomes the opener. The one between exits at once, with 1 if this
        // fork failed.
        const pid_t launched = ::fork();
        if (launched == 0) {
            ::setsid();
            ::execv(opener.c_str(), argv);
            // Reached only when execv has failed, since it does not return on success. The error
            // number goes up the pipe.
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(pipe[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(launched < 0 ? 1 : 0);
    }
    ::close(pipe[1]);
    int status = 0;
    // A signal can interrupt the wait, which then has to be repeated or the child would stay
    // unreaped.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    // Blocks until the opener's write end closes, by its exec or its exit. The parent's own write
    // end had to be closed first, or the end of the pipe would never come.
    do {
        got = ::read(pipe[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(pipe[0]);
    // Reading 0 bytes means that the exec closed the pipe unwritten; a failed exec delivers an int
    // instead. The exit status is needed as well, because a failed second fork also leaves the
    // pipe empty.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

// A log line shows what was refused without letting the link break the line.
std::string Printable(std::string_view url) {
    std::string out;
    // At most 200 bytes are shown, so a huge link cannot flood the log.
    for (const char c : url.substr(0, 200)) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return out;
}

} // namespace

bool QXURLOpener::Open(const std::string& url) {
    if (const std::string_view why = Refusal(url); !why.empty()) {
        std::string line = "QXURLOpener: refused ";
        line += why;
        line += ": \"";
        line += Printable(url);
        line += '"';
        QXDebug::LogWarning(line);
        return false;
    }
    const std::string opener = FindOpener();
    if (opener.empty()) {
        QXDebug::LogWarning("QXURLOpener: xdg-open is not on the PATH; the link is not opened");
        return false;
    }
    if (!Launch(opener, url)) {
        QXDebug::LogWarning("QXURLOpener: xdg-open did not start; the link is not opened");
        return false;
    }
    return true;
}
