#pragma once

#include "platform/mail/QXMailSettings.h"
#include "platform/mail/QXSmtpTransport.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

// The thread that sends one report. It reads only the job handed to it; the main
// thread asks whether it still runs once a frame and joins it once it has ended.
class QXMailWorker {
public:
    struct Job {
        QXMailSettings m_Settings;
        std::string m_Password;
        bool m_IsPurchase = false;
        std::string m_Subject;
        std::string m_Body;
    };

    // Starts the thread, which sends under `sendLock`.
    QXMailWorker(Job job, std::mutex& sendLock);
    // Stops a send in progress and joins.
    ~QXMailWorker();
    QXMailWorker(const QXMailWorker&) = delete;
    QXMailWorker& operator=(const QXMailWorker&) = delete;

    bool IsRunning() const { return !m_Done.load(std::memory_order_acquire); }
    // Makes a send in progress give up as soon as it can.
    void Abort() { m_Transport.Abort(); }
    // Joins the thread: "" when the mail was sent, else why not.
    std::string Finish();

private:
    void Run(Job job, std::mutex& sendLock);

    QXSmtpTransport m_Transport;
    std::string m_Result;
    std::atomic<bool> m_Done{false};
    std::thread m_Thread;
};
