/*
 * Plays the server side of a mail exchange on one background thread, which accepts a client,
 * answers its commands as m_Options says and writes what it hears into the last entry of
 * m_Sessions. The test thread copies that list with Sessions() or blocks in one of the waiting
 * functions; m_Lock guards the list and m_Changed signals its changes. ReadLine and Write hide
 * whether the connection is plain or TLS, so the command loop is the same before and after
 * STARTTLS. To stop, the destructor makes a pipe readable that WaitReadable polls beside the
 * socket.
 */
#pragma once

#include "tests/support/ReceivedMail.h"
#include "tests/support/TestCertificates.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// An SMTP server on 127.0.0.1 at a port of the system's choosing, for the mail
// tests and benchmarks: STARTTLS with a certificate made at test time, AUTH PLAIN,
// one session at a time, and ways to misbehave. It records what each client said.
class LoopbackSmtpServer {
public:
    // BeforeGreeting accepts the connection but sends no greeting; AfterData takes the whole
    // message and does not reply to it. In both the server goes on reading until the client hangs
    // up, so a client's own timeout has to end the wait.
    enum class Stall { None, BeforeGreeting, AfterData };

    struct Options {
        // Not owned, and required even when STARTTLS is not offered: the constructor throws when
        // it is null.
        const TestIdentity* m_Identity = nullptr; // the certificate shown after STARTTLS
        // When false, the EHLO reply leaves STARTTLS out and the command itself gets 502.
        bool m_OfferStartTls = true;
        bool m_RefuseStartTls = false; // offered, then answered 454
        std::string m_User;
        std::string m_Password;
        // Turns down the login even when name and password match.
        bool m_RefuseLogin = false;
        Stall m_Stall = Stall::None;
    };

    // One entry per accepted connection, added before the greeting and filled in as the
    // conversation goes on, so a copy taken midway shows only the part that has happened.
    struct Session {
        // Set after a completed handshake, so a client that asked for STARTTLS and then rejected
        // the certificate leaves it false.
        bool m_Tls = false;
        // Each command's verb; AUTH with its mechanism only.
        std::vector<std::string> m_Commands;
        // Set as soon as the command arrives, so it is true for a refused login as well.
        bool m_SawAuth = false;
        // What the client sent, whether or not it was accepted; empty when the response could not
        // be decoded and split.
        std::string m_User;
        std::string m_Password;
        std::string m_MailFrom;
        std::vector<std::string> m_Recipients;
        // The message with the transfer's extra leading dots removed and each line ending in CRLF.
        std::string m_Data;
        // Set after the final 250 is written, so under Stall::AfterData it stays false although
        // m_Data is filled.
        bool m_Delivered = false;
        bool m_Ended = false;

        ReceivedMail Mail() const { return ReceivedMail::Parse(m_Data); }
    };

    explicit LoopbackSmtpServer(Options options) : m_Options(std::move(options)) {
        // A client that hangs up must not end the test process while TLS writes.
        std::signal(SIGPIPE, SIG_IGN);
        m_Context.reset(SSL_CTX_new(TLS_server_method()));
        if (!m_Context || m_Options.m_Identity == nullptr ||
            SSL_CTX_use_certificate(m_Context.get(), m_Options.m_Identity->m_Cert.get()) != 1 ||
            SSL_CTX_use_PrivateKey(m_Context.get(), m_Options.m_Identity->m_Key.get()) != 1) {
            throw std::runtime_error("the loopback server has no TLS identity");
        }
        m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below writes the chosen one back
        // into the same struct.
        address.sin_port = 0;
        socklen_t size = sizeof address;
        if (m_Listen < 0 || ::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_Listen, 8) != 0 ||
            ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            ::pipe2(m_Wake, O_CLOEXEC) != 0) {
            throw std::runtime_error("the loopback server could not listen");
        }
        m_Port = ntohs(address.sin_port);
        // Started last, because Serve uses the listener, the pipe and the TLS context. The socket
        // is already listening, so a client may connect as soon as the constructor returns.
        m_Thread = std::thread([this] { Serve(); });
    }

    // The byte is never read, so the pipe stays readable and every later WaitReadable returns
    // false: first the one in a running session, then the one in Serve. The join comes before the
    // closes because the thread still uses these descriptors until then.
    ~LoopbackSmtpServer() {
        const char byte = 0;
        static_cast<void>(::write(m_Wake[1], &byte, 1));
        m_Thread.join();
        ::close(m_Listen);
        ::close(m_Wake[0]);
        ::close(m_Wake[1]);
    }

    // The thread holds `this`, so the object can be neither copied nor moved.
    LoopbackSmtpServer(const LoopbackSmtpServer&) = delete;
    LoopbackSmtpServer& operator=(const LoopbackSmtpServer&) = delete;

    int Port() const { return m_Port; }

    // Returns a copy made under the lock, which the caller can examine while the thread goes on
    // recording.
    std::vector<Session> Sessions() const {
        std::lock_guard lock(m_Lock);
        return m_Sessions;
    }

    // Waits for clients to connect, or for their sessions to end; false when that
    // has not happened within a bound far beyond any timeout under test.
    bool WaitForSessions(size_t count) {
        return WaitFor([&] { return m_Sessions.size() >= count; });
    }
    // The predicate sees only the newest session and runs with m_Lock held. It must not call
    // Sessions(), which would lock the same non-recursive mutex again.
    bool WaitForLastSession(const std::function<bool(const Session&)>& holds) {
        return WaitFor([&] { return !m_Sessions.empty() && holds(m_Sessions.back()); });
    }
    bool WaitForEndedSessions(size_t count) {
        return WaitFor([&] {
            return static_cast<size_t>(std::count_if(m_Sessions.begin(), m_Sessions.end(),
                                                     [](const Session& s) { return s.m_Ended; })) >= count;
        });
    }

private:
    // m_Ssl is null while the connection is plain; Serve frees it. m_Buffer keeps bytes that were
    // received but not yet handed out as lines, since one read can bring several lines or half of
    // one.
    struct Connection {
        int m_Fd = -1;
        SSL* m_Ssl = nullptr;
        std::string m_Buffer;
    };

    // The condition is tested before the first wait, so a change that came earlier is not missed.
    // After the time limit it is tested once more and that result is returned.
    template <typename Predicate> bool WaitFor(Predicate done) {
        std::unique_lock lock(m_Lock);
        return m_Changed.wait_for(lock, std::chrono::seconds(60), done);
    }

    // Changes the last session, so one must exist: Serve appends it before anything is recorded.
    // As clients are served one after another, the last entry belongs to the current one.
    template <typename Change> void Record(Change change) {
        {
            std::lock_guard lock(m_Lock);
            change(m_Sessions.back());
        }
        // Signalled after the lock is released, so a woken waiter can take it at once.
        m_Changed.notify_all();
    }

    // False when the stop was asked for.
    bool WaitReadable(int fd) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_Wake[0], POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0) {
            if (errno != EINTR) {
                return false;
            }
        }
        // The stop wins when both are readable. A client that hung up also wakes the poll and
        // counts as readable; the read that follows then reports the end.
        return (fds[1].revents & POLLIN) == 0;
    }

    // Gives the next line without its CRLF, or nothing when the server stops, the client hangs up
    // or the read fails. With "NOOP\r\nQU" buffered, the end is at 4, "NOOP" is returned, 6 bytes
    // are erased and "QU" waits for the rest of its line.
    std::optional<std::string> ReadLine(Connection& c) {
        for (;;) {
            if (const size_t end = c.m_Buffer.find("\r\n"); end != std::string::npos) {
                std::string line = c.m_Buffer.substr(0, end);
                c.m_Buffer.erase(0, end + 2);
                return line;
            }
            // TLS may already hold decrypted bytes while the socket has none left. Polling the
            // socket then would wait for data that has arrived, so the poll is skipped.
            if ((c.m_Ssl == nullptr || SSL_pending(c.m_Ssl) == 0) && !WaitReadable(c.m_Fd)) {
                return std::nullopt;
            }
            char chunk[4096];
            const int got = c.m_Ssl != nullptr ? SSL_read(c.m_Ssl, chunk, sizeof chunk)
                                               : static_cast<int>(::recv(c.m_Fd, chunk, sizeof chunk, 0));
            if (got <= 0) {
                return std::nullopt;
            }
            c.m_Buffer.append(chunk, static_cast<size_t>(got));
        }
    }

    // Failures are not reported here.
    static void Write(Connection& c, const std::string& text) {
        if (c.m_Ssl != nullptr) {
            SSL_write(c.m_Ssl, text.data(), static_cast<int>(text.size()));
        } else {
            static_cast<void>(::send(c.m_Fd, text.data(), text.size(), MSG_NOSIGNAL));
        }
    }

    // Until the client hangs up or the server stops.
    void Hold(Connection& c) {
        // Lines read here are dropped and not recorded; reading is what makes the hang-up or the
        // stop noticeable.
        while (ReadLine(c)) {
        }
    }

    static std::string Upper(std::string_view text) {
        std::string out(text);
        for (char& ch : out) {
            // toupper is undefined for negative values, which a plain char can have, hence the
            // step through unsigned char.
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        return out;
    }

    // For "FROM:<x>" the opening sign is at 5 and the closing one at 7, which gives "x". The
    // second search starts at the first sign, so an earlier closing one is not matched. Empty when
    // either is absent.
    static std::string Between(const std::string& text, char open, char close) {
        const size_t start = text.find(open);
        const size_t end = text.find(close, start == std::string::npos ? 0 : start);
        return start == std::string::npos || end == std::string::npos
                   ? ""
                   : text.substr(start + 1, end - start - 1);
    }

    void Serve() {
        while (WaitReadable(m_Listen)) {
            const int fd = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
            // The client may be gone between the poll and the accept; the loop just waits for the
            // next one.
            if (fd < 0) {
                continue;
            }
            // A client that stops talking cannot hold the server past this.
            timeval limit{30, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            {
                std::lock_guard lock(m_Lock);
                // Added before the session runs, so WaitForSessions also counts a client that is
                // stalled before the greeting.
                m_Sessions.emplace_back();
            }
            m_Changed.notify_all();
            Connection c{fd, nullptr, {}};
            RunSession(c);
            if (c.m_Ssl != nullptr) {
                // SSL_free leaves the descriptor open, as SSL_set_fd does not hand over its
                // ownership, so the socket is closed separately afterwards.
                SSL_shutdown(c.m_Ssl);
                SSL_free(c.m_Ssl);
            }
            ::close(fd);
            // Recorded after the close, so a test that waited for the end knows the connection is
            // gone.
            Record([](Session& s) { s.m_Ended = true; });
        }
    }

    void RunSession(Connection& c) {
        if (m_Options.m_Stall == Stall::BeforeGreeting) {
            Hold(c);
            return;
        }
        Write(c, "220 loopback ESMTP\r\n");
        bool authenticated = false;
        while (const std::optional<std::string> line = ReadLine(c)) {
            // "MAIL FROM:<x>" splits into "MAIL" and "FROM:<x>". Without a blank the whole line is
            // the verb and the rest is empty.
            const std::string verb = Upper(line->substr(0, line->find(' ')));
            const std::string rest = line->size() > verb.size() ? line->substr(verb.size() + 1) : "";
            if (verb == "AUTH") {
                Record([&](Session& s) {
                    s.m_SawAuth = true;
                    // Keeps only the mechanism, so an initial response, which carries the
                    // password, stays out of the command list.
                    s.m_Commands.push_back("AUTH " + Upper(rest.substr(0, rest.find(' '))));
                });
            } else {
                Record([&](Session& s) { s.m_Commands.push_back(verb); });
            }
            if (verb == "EHLO" || verb == "HELO") {
                // STARTTLS is no longer announced once TLS is running. AUTH PLAIN is announced
                // either way, so a test can find out whether a client would log in over a plain
                // connection.
                const bool tls = c.m_Ssl != nullptr;
                Write(c, std::string("250-loopback\r\n") +
                             (m_Options.m_OfferStartTls && !tls ? "250-STARTTLS\r\n" : "") +
                             "250 AUTH PLAIN\r\n");
            } else if (verb == "STARTTLS") {
                if (!m_Options.m_OfferStartTls) {
                    Write(c, "502 5.5.1 no STARTTLS here\r\n");
                } else if (m_Options.m_RefuseStartTls) {
                    Write(c, "454 4.7.0 TLS not available\r\n");
                } else {
                    // This reply must go out before m_Ssl is set, because Write would otherwise
                    // send it through TLS while the client still expects plain text.
                    Write(c, "220 2.0.0 ready for TLS\r\n");
                    c.m_Ssl = SSL_new(m_Context.get());
                    SSL_set_fd(c.m_Ssl, c.m_Fd);
                    if (SSL_accept(c.m_Ssl) != 1) {
                        return;
                    }
                    // Plain bytes sent ahead of the handshake must not be taken for commands from
                    // the encrypted session.
                    c.m_Buffer.clear();
                    Record([](Session& s) { s.m_Tls = true; });
                }
            } else if (verb == "AUTH") {
                authenticated = Authenticate(c, rest);
            } else if (verb == "MAIL") {
                Write(c, authenticated ? "250 2.1.0 ok\r\n" : "530 5.7.0 authentication required\r\n");
                // Recorded after the reply, so the client can be ahead of the record; a test
                // should wait with WaitForLastSession instead of reading at once. The address is
                // kept even when the command was refused.
                Record([&](Session& s) { s.m_MailFrom = Between(*line, '<', '>'); });
            } else if (verb == "RCPT") {
                Write(c, "250 2.1.5 ok\r\n");
                Record([&](Session& s) { s.m_Recipients.push_back(Between(*line, '<', '>')); });
            } else if (verb == "DATA") {
                Write(c, "354 end with a dot\r\n");
                std::string data;
                // Ends at a line holding a single dot, or when no further line comes.
                for (std::optional<std::string> text = ReadLine(c); text && *text != ".";
                     text = ReadLine(c)) {
                    // SMTP senders double a leading dot so that it cannot end the message: "..x"
                    // becomes ".x" again.
                    data += (!text->empty() && (*text)[0] == '.') ? text->substr(1) : *text;
                    data += "\r\n";
                }
                // Stored before the stall is considered, so a test can inspect the message that
                // the client got no answer for.
                Record([&](Session& s) { s.m_Data = data; });
                if (m_Options.m_Stall == Stall::AfterData) {
                    Hold(c);
                    return;
                }
                Write(c, "250 2.0.0 queued\r\n");
                Record([](Session& s) { s.m_Delivered = true; });
            } else if (verb == "QUIT") {
                Write(c, "221 2.0.0 bye\r\n");
                return;
            } else if (verb == "RSET" || verb == "NOOP") {
                Write(c, "250 2.0.0 ok\r\n");
            } else {
                Write(c, "502 5.5.2 unknown command\r\n");
            }
        }
    }

    // Takes the response either on the AUTH line or, when there is only the mechanism, from the
    // next line after an empty 334 challenge.
    bool Authenticate(Connection& c, const std::string& rest) {
        const size_t blank = rest.find(' ');
        if (Upper(rest.substr(0, blank)) != "PLAIN") {
            Write(c, "504 5.5.4 only PLAIN\r\n");
            return false;
        }
        std::optional<std::string> response;
        if (blank != std::string::npos) {
            response = rest.substr(blank + 1);
        } else {
            Write(c, "334 \r\n");
            response = ReadLine(c);
        }
        const std::optional<std::string> plain = response ? DecodeMailBase64(*response) : std::nullopt;
        std::string user;
        std::string password;
        if (plain) {
            // The decoded form is an identity, the name and the password, separated by zero bytes.
            // For "\0ann\0pw" the separators are at 0 and 4, giving "ann" and "pw". The leading
            // identity is ignored, and with fewer than two separators name and password stay
            // empty.
            const size_t first = plain->find('\0');
            const size_t second = first == std::string::npos ? first : plain->find('\0', first + 1);
            if (second != std::string::npos) {
                user = plain->substr(first + 1, second - first - 1);
                password = plain->substr(second + 1);
            }
        }
        // Recorded before the verdict is sent, so a refused login can be examined too.
        Record([&](Session& s) {
            s.m_User = user;
            s.m_Password = password;
        });
        const bool accepted =
            !m_Options.m_RefuseLogin && user == m_Options.m_User && password == m_Options.m_Password;
        Write(c, accepted ? "235 2.7.0 accepted\r\n" : "535 5.7.8 credentials refused\r\n");
        return accepted;
    }

    // Not changed after construction, so the thread reads it without the lock.
    Options m_Options;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_Context{nullptr, SSL_CTX_free};
    int m_Listen = -1;
    // The read end is polled by the thread, the write end used once by the destructor.
    int m_Wake[2] = {-1, -1};
    int m_Port = 0;
    // Guards m_Sessions; mutable so that the const Sessions() can lock it.
    mutable std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<Session> m_Sessions;
    std::thread m_Thread;
};
