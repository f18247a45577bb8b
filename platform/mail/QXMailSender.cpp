#include "platform/mail/QXMailSender.h"
#include "app/text/QXTextFormat.h"

#include "app/debug/QXDebug.h"
#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "app/single/SGT.h"
#include "engine/task/Waits.h"
#include "meta/crypto/QXCryptoUtil.h"
#include "meta/save/QXKey.h"
#include "platform/device/QXOnlineCheck.h"
#include "platform/mail/QXMailText.h"
#include "platform/mail/QXMailWorker.h"
#include "platform/mail/QXSmtpTransport.h"
#include "platform/system/QXSystemInfo.h"

#include <system_error>
#include <utility>

namespace {

using Sender = Module::SGT<QXMailSender>;

void LogDropped(std::string_view why) {
    std::string line = "report mail: ";
    line += why;
    QXDebug::LogWarning(line);
}

// The settings' password, deciphered under the mail key; nothing when it does not
// decipher. An empty password is no password.
std::optional<std::string> Decipher(const std::string& enciphered) {
    std::string password = QXCryptoUtil::Decrypt(enciphered, QXKey::MailKey(), QXKey::MailIV());
    if (password.empty()) {
        return std::nullopt;
    }
    return password;
}

} // namespace

void QXMailSender::Post(bool isPurchase, std::string msg, std::string subject) {
    std::string region = QXSystemInfo::GetRegion();
    if (Module::SGT<QXSceneFrameworkManager>::Instance() == nullptr) {
        return;
    }
    QXMailSender* sender = Sender::Create();
    if (!(ms_IsOnline ? ms_IsOnline() : QXOnlineCheck::IsOnline())) {
        return;
    }
    if (!sender->m_Pending) {
        sender->m_Pending.emplace();
    }
    QXPendingMail& pending = *sender->m_Pending;
    if (pending.Pending) {
        return;
    }
    pending.Pending = true;
    pending.IsPurchase = isPurchase;
    pending.region = std::move(region);
    pending.subject = std::move(subject);
    pending.msg = std::move(msg);
}

void QXMailSender::Update() {
    QXMailSender* sender = Sender::Instance();
    if (sender == nullptr || !sender->m_Pending || !sender->m_Pending->Pending) {
        return;
    }
    QXPendingMail& pending = *sender->m_Pending;
    pending.Pending = false;
    if (QXSceneFrameworkManager* manager = Module::SGT<QXSceneFrameworkManager>::Instance()) {
        manager->StartTask(SendTask(pending.IsPurchase, std::move(pending.region), std::move(pending.subject),
                                    std::move(pending.msg)));
    }
}

void QXMailSender::Shutdown() {
    if (QXMailSender* sender = Sender::Instance(); sender != nullptr && sender->m_Worker) {
        sender->m_Worker->Abort();
        sender->m_Worker->Finish();
        sender->m_Worker.reset();
    }
    Sender::Destroy();
}

bool QXMailSender::IsSending() {
    const QXMailSender* sender = Sender::Instance();
    return sender != nullptr && sender->m_Worker != nullptr;
}

const QXMailSettings* QXMailSender::Settings() {
    if (!m_SettingsRead) {
        m_SettingsRead = true;
        std::string problem;
        m_Settings = QXMailSettings::Load(problem);
        if (!m_Settings) {
            LogDropped(QXMailSettings::FilePath().string() + " is " +
                       (problem == "missing" ? problem : "refused: " + problem) + "; reports are not sent");
        }
    }
    return m_Settings ? &*m_Settings : nullptr;
}

bool QXMailSender::ReapWorker() {
    if (!m_Worker) {
        return true;
    }
    if (m_Worker->IsRunning()) {
        return false;
    }
    const std::string result = m_Worker->Finish();
    m_Worker.reset();
    if (!result.empty()) {
        LogDropped("not sent: " + result);
    }
    return true;
}

eng::Task QXMailSender::SendTask(bool isPurchase, std::string region, std::string subject, std::string msg) {
    QXMailSender* sender = Sender::Instance();
    // A worker whose task was stopped with its host is still reaped here.
    if (sender == nullptr || !sender->ReapWorker()) {
        co_return;
    }
    const QXMailSettings* settings = sender->Settings();
    if (settings == nullptr) {
        co_return;
    }
    std::optional<std::string> password = Decipher(settings->m_Password);
    if (!password) {
        LogDropped("the password does not decipher under the mail key; the report is dropped");
        co_return;
    }
    if (!QXSmtpTransport::Prepare()) {
        LogDropped("libcurl did not start; the report is dropped");
        co_return;
    }
    QXMailWorker::Job job;
    job.m_Settings = *settings;
    job.m_Password = std::move(*password);
    job.m_IsPurchase = isPurchase;
    job.m_Subject = std::move(subject);
    job.m_Body = QXTextFormat::Format(QXMailText::DeviceBody, QXSystemInfo::GetOperatingSystem(),
                                      QXSystemInfo::GetDeviceModel(), QXSystemInfo::GetProcessorType(),
                                      QXSystemInfo::GetTelephoneRegion(), QXSystemInfo::RegionTimeHour(),
                                      region, QXSystemInfo::GetApplicationVersion(), msg);
    try {
        sender->m_Worker = std::make_shared<QXMailWorker>(std::move(job), ms_SendLock);
    } catch (const std::system_error& error) {
        LogDropped(std::string("no worker thread (") + error.what() + "); the report is dropped");
        co_return;
    }
    const std::shared_ptr<QXMailWorker> worker = sender->m_Worker;
    while (worker->IsRunning()) {
        co_await eng::NextFrame();
    }
    // Shutdown may have taken the worker, and the sender, while this task waited.
    if (QXMailSender* now = Sender::Instance(); now != nullptr && now->m_Worker == worker) {
        now->ReapWorker();
    }
}
