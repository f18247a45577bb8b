#pragma once

#include "engine/task/Task.h"
#include "platform/mail/QXMailSettings.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class QXMailWorker;

// The one report waiting to be sent.
struct QXPendingMail {
    bool Pending = false;
    bool IsPurchase = false;
    std::string region;
    std::string subject;
    std::string msg;
};

// Problem reports by mail, best effort: one report waits in the pending slot, the
// per-frame step hands it to a send task on the scene framework manager, which
// formats it on the main thread and sends it on the one worker thread. A report
// that cannot be kept or sent is lost without a word to the player.
class QXMailSender {
public:
    static void Post(bool isPurchase, std::string msg, std::string subject);
    // Main thread, once a frame after the boot.
    static void Update();
    // Ends a send in progress, joins the worker and forgets the sender.
    static void Shutdown();
    // A report handed to the worker and not yet over.
    static bool IsSending();

    // Whether the device is online when a report is posted; the device's online
    // check until set.
    static void SetOnlineCheck(std::function<bool()> check) { ms_IsOnline = std::move(check); }

private:
    static eng::Task SendTask(bool isPurchase, std::string region, std::string subject, std::string msg);
    // Read once per run, on the main thread; nothing when missing or refused.
    const QXMailSettings* Settings();
    // Joins a worker that has ended, logging why it did not send. False while it runs.
    bool ReapWorker();

    std::optional<QXPendingMail> m_Pending;
    std::shared_ptr<QXMailWorker> m_Worker;
    bool m_SettingsRead = false;
    std::optional<QXMailSettings> m_Settings;

    static inline std::mutex ms_SendLock;
    static inline std::function<bool()> ms_IsOnline;
};
