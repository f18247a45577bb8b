// The mail account reader over arbitrary bytes: it must never crash, and what it
// accepts can neither break a mail header nor name an impossible port or timeout.
#include "platform/mail/QXMailSettings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool HasControl(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto settings = QXMailSettings::Parse(text, problem);
    if (!settings) {
        if (problem.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const std::string* value :
         {&settings->m_Host, &settings->m_ReportMailbox, &settings->m_PurchaseMailbox, &settings->m_Password,
          &settings->m_CaFile}) {
        if (HasControl(*value)) {
            std::abort();
        }
    }
    if (settings->m_Host.empty() || settings->m_Password.empty() || settings->m_Port < 1 ||
        settings->m_Port > 65535 || settings->m_ConnectTimeoutMs < 1 || settings->m_TimeoutMs < 1) {
        std::abort();
    }
    return 0;
}
