/*
 * Sends one report on a thread of its own. The constructor moves the job into Run, which builds
 * the message, gives it to the transport, wipes the password and then raises the done flag. Run
 * holds the caller's lock throughout, so workers that share it send one after another. Finish
 * reads the result only after joining.
 */
#include "platform/mail/QXMailWorker.h"
#include "app/text/QXTextFormat.h"

#include "platform/mail/QXMailMessage.h"
#include "platform/mail/QXMailText.h"

#include <openssl/crypto.h>

#include <chrono>
#include <utility>

// The thread is the last member declared, so the others exist before Run uses them. The mutex is
// captured by reference and must outlive the thread.
QXMailWorker::QXMailWorker(Job job, std::mutex& sendLock)
    : m_Thread([this, job = std::move(job), &sendLock]() mutable { Run(std::move(job), sendLock); }) {}

QXMailWorker::~QXMailWorker() {
    if (m_Thread.joinable()) {
        // Without the abort first, the join would wait for the send to finish or time out.
        Abort();
        m_Thread.join();
    }
}

std::string QXMailWorker::Finish() {
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    return m_Result;
}

void QXMailWorker::Run(Job job, std::mutex& sendLock) {
    {
        std::lock_guard lock(sendLock);
        QXSmtpTransport::Mail mail;
        mail.m_From = job.m_Settings.m_ReportMailbox;
        mail.m_To.push_back(job.m_Settings.m_ReportMailbox);
        if (job.m_IsPurchase) {
            mail.m_To.push_back(job.m_Settings.m_PurchaseMailbox);
        }
        const auto now = std::chrono::system_clock::now();
        mail.m_Text = QXMailMessage::Build(
            mail.m_From, mail.m_To, QXTextFormat::Format(QXMailText::Subject, job.m_Subject),
            QXTextFormat::Format(QXMailText::TimedBody, QXMailMessage::UtcText(now), job.m_Body), now);
        m_Result = m_Transport.Send(job.m_Settings, job.m_Password, mail);
        // Unlike a plain memset before a free, this wipe is not optimised away.
        OPENSSL_cleanse(job.m_Password.data(), job.m_Password.size());
    }
    // Pairs with the acquire in IsRunning: whoever sees the flag also sees the finished result.
    m_Done.store(true, std::memory_order_release);
}
