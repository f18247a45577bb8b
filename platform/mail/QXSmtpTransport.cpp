/*
 * Sends one mail over SMTP by driving a libcurl easy handle through a multi handle, which another
 * thread can wake. Send prepares the recipients, the URL and the options, then alternates perform
 * and poll until the transfer ends or a reason for failure is set. OpenSocket and CloseSocket keep
 * the list of live sockets that Abort shuts down, and Progress turns the stop flag or the deadline
 * into an abort. The lock guards that list and the multi pointer, which Send shares with Abort.
 */
#include "platform/mail/QXSmtpTransport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// These deleters let unique_ptr free libcurl's C objects on whichever path Send returns.
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Advances the caller's view as it copies and returns 0 once it is empty, which libcurl takes as
// the end of the upload. A text of 2500 bytes and a buffer of 1000 give 1000, 1000, 500 and 0.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto& rest = *static_cast<std::string_view*>(user);
    const size_t take = std::min(size * count, rest.size());
    std::memcpy(buffer, rest.data(), take);
    rest.remove_prefix(take);
    return take;
}

std::string Angled(const std::string& mailbox) {
    return "<" + mailbox + ">";
}

} // namespace

bool QXSmtpTransport::Prepare() {
    // The static runs the start-up on the first call only; later calls return the same answer.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

void QXSmtpTransport::Abort() {
    std::lock_guard lock(m_Lock);
    // Set under the lock that OpenSocket takes, so a socket is either listed already and shut down
    // below, or refused there.
    m_Aborted = true;
    // The sockets are shut down but not closed: the descriptors still belong to libcurl, which
    // closes them through CloseSocket.
    for (const curl_socket_t socket : m_Sockets) {
        ::shutdown(socket, SHUT_RDWR);
    }
    // Cuts a poll in Send short. The pointer is set only while Send runs its loop, and the lock
    // keeps the handle alive during the call.
    if (m_Multi != nullptr) {
        curl_multi_wakeup(m_Multi);
    }
}

curl_socket_t QXSmtpTransport::OpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
    auto& transport = *static_cast<QXSmtpTransport*>(self);
    std::lock_guard lock(transport.m_Lock);
    if (transport.m_Aborted) {
        return CURL_SOCKET_BAD;
    }
    // Close-on-exec is set as the socket is made, leaving no moment in which a program started by
    // another thread could inherit it.
    const curl_socket_t socket =
        ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD) {
        transport.m_Sockets.push_back(socket);
    }
    return socket;
}

int QXSmtpTransport::CloseSocket(void* self, curl_socket_t socket) {
    auto& transport = *static_cast<QXSmtpTransport*>(self);
    std::lock_guard lock(transport.m_Lock);
    // Taken off the list before closing: the system may reuse the number at once, and Abort would
    // then shut down a descriptor that is not the transport's.
    std::erase(transport.m_Sockets, socket);
    return ::close(socket);
}

int QXSmtpTransport::Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transport = *static_cast<const QXSmtpTransport*>(self);
    // A nonzero answer makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which Send
    // translates into its reason.
    return transport.m_Aborted || std::chrono::steady_clock::now() >= transport.m_Deadline ? 1 : 0;
}

std::string QXSmtpTransport::Send(const QXMailSettings& settings, const std::string& password,
                                  const Mail& mail) {
    // What the handles point at is made first, so that it outlives them.
    std::unique_ptr<curl_slist, ListDeleter> recipients;
    for (const std::string& to : mail.m_To) {
        // On failure the append returns null and leaves the old list alone, still owned by
        // `recipients`. On success the result owns the old entries too, so the old pointer is
        // released, not freed, before the new one is taken.
        curl_slist* longer = curl_slist_append(recipients.get(), Angled(to).c_str());
        if (longer == nullptr) {
            return "libcurl could not list the recipients";
        }
        static_cast<void>(recipients.release());
        recipients.reset(longer);
    }
    const std::string from = Angled(mail.m_From);
    // ReadUpload shrinks this view, not the mail's text, which must stay in place until the
    // transfer ends.
    std::string_view upload = mail.m_Text;
    char error[CURL_ERROR_SIZE] = {};
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!url || !easy || !multi) {
        return "libcurl could not make its handles";
    }
    if (curl_url_set(url.get(), CURLUPART_SCHEME, "smtp", 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_HOST, settings.m_Host.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PORT, std::to_string(settings.m_Port).c_str(), 0) != CURLUE_OK) {
        return "the host is not a host name or address";
    }

    CURL* const e = easy.get();
    curl_easy_setopt(e, CURLOPT_CURLU, url.get());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS or nothing: without it curl stops before it logs in.
    curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // This is a minimum: a newer TLS version may still be agreed.
    curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // The first option checks the certificate's chain, the second that it was issued for this
    // host; either alone would leave the other unchecked.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.m_CaFile.empty()) {
        curl_easy_setopt(e, CURLOPT_CAINFO, settings.m_CaFile.c_str());
    }
    curl_easy_setopt(e, CURLOPT_USERNAME, mail.m_From.c_str());
    curl_easy_setopt(e, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(e, CURLOPT_READDATA, &upload);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings.m_ConnectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, settings.m_TimeoutMs);
    // This option takes whole seconds, so the milliseconds are rounded up: 1500 gives 2 and 1
    // gives 1. Rounding down would turn anything under a second into 0.
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, (settings.m_TimeoutMs + 999) / 1000));
    // Progress compares the clock with this, so it must be set before the first perform.
    m_Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.m_TimeoutMs);
    // Progress reporting is off by default, and the callback below would not be called without
    // this.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETDATA, this);
    // A worker thread must not take the process's signals.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error);
    if (curl_multi_add_handle(multi.get(), e) != CURLM_OK) {
        return "libcurl could not start the transfer";
    }
    {
        std::lock_guard lock(m_Lock);
        m_Multi = multi.get();
    }
    std::string result;
    int running = 1;
    // An empty result means no failure so far; success leaves through the break with it still
    // empty. The stop flag is tested first, so an Abort made before Send prevents the first
    // perform.
    while (result.empty()) {
        if (m_Aborted) {
            result = "stopped before it was sent";
        } else if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = "libcurl failed while sending";
        } else if (running == 0) {
            // With no finished message to read, the transfer counts as failed, not as sent.
            int left = 0;
            const CURLMsg* done = curl_multi_info_read(multi.get(), &left);
            const CURLcode code =
                done != nullptr && done->msg == CURLMSG_DONE ? done->data.result : CURLE_FAILED_INIT;
            if (code == CURLE_OK) {
                break;
            }
            if (code == CURLE_ABORTED_BY_CALLBACK) {
                // Only the progress callback aborts: for a stop, or at the deadline.
                result = m_Aborted ? "stopped before it was sent"
                                   : "timed out after " + std::to_string(settings.m_TimeoutMs) + " ms";
            } else {
                // The buffer holds the more specific text but may be empty; then the general one
                // for the code is used.
                result = error[0] != '\0' ? error : curl_easy_strerror(code);
            }
        } else {
            // Returns on socket activity, on a wakeup from Abort, or after a second at most.
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
    }
    {
        // Cleared before the handle is destroyed on return, so a later Abort cannot wake a freed
        // one.
        std::lock_guard lock(m_Lock);
        m_Multi = nullptr;
    }
    curl_multi_remove_handle(multi.get(), e);
    return result;
}
