#pragma once

#include "platform/mail/QXMailSettings.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

// Hands one mail to the SMTP server of the settings: STARTTLS on the plain port
// and nothing said before it (no credentials on a connection that is not TLS), the
// server's certificate and name checked, within the settings' timeouts. One
// transport sends one mail, on any thread; Abort may come from another.
//
// libcurl waits for some SMTP answers inside its own loop (the answer to the end
// of the data, the answer to QUIT when it closes), the last one up to two minutes
// whatever the timeout. So the transport also holds the sockets it opened: Abort
// shuts them down, which ends any wait at once, and the progress callback that
// those loops call gives up once the timeout has passed.
class QXSmtpTransport {
public:
    struct Mail {
        std::string m_From;
        std::vector<std::string> m_To;
        std::string m_Text;
    };

    // libcurl's process-wide start-up, once; on the main thread, before any
    // transport sends. False when it failed.
    static bool Prepare();

    // "" when the server took the mail, else why not (never a credential).
    std::string Send(const QXMailSettings& settings, const std::string& password, const Mail& mail);
    // Ends a Send at once, or the next one before it starts.
    void Abort();

private:
    static curl_socket_t OpenSocket(void* self, curlsocktype purpose, curl_sockaddr* address);
    static int CloseSocket(void* self, curl_socket_t socket);
    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    std::mutex m_Lock;
    CURLM* m_Multi = nullptr;
    std::vector<curl_socket_t> m_Sockets;
    std::atomic<bool> m_Aborted{false};
    std::chrono::steady_clock::time_point m_Deadline;
};
