#include "meta/save/QXLocalDB.h"

#include "engine/io/DamagedFile.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "meta/crypto/SimpleEncoder.h"
#include "meta/save/QXKey.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/system/QXSystemInfo.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <system_error>

namespace {

std::filesystem::path SaveFilePath(const char* name) {
    std::string file = name;
    file += QXLocalDB::FileExtension;
    return QXLocalDB::SaveDirectory() / file;
}

} // namespace

std::filesystem::path QXLocalDB::SaveDirectory() {
    return eng::Paths::PersistentDataDir() / SaveFolder;
}

std::filesystem::path QXLocalDB::AccountFilePath() {
    return SaveFilePath(AccountFileName);
}

std::filesystem::path QXLocalDB::PurchaseFilePath() {
    return SaveFilePath(PurchaseFileName);
}

void QXLocalDB::Initialize() {
    std::error_code ec;
    std::filesystem::create_directories(SaveDirectory(), ec);
    eng::Files::RemoveStaleTemps(SaveDirectory());
    m_LoadStepCount = 2;
    m_LoadStep = 0;
}

void QXLocalDB::Load() {
    m_LoadStep = 0;

    ++m_LoadStep;
    m_Account.Clear();
    if (auto account = ReadSaveFile<QXLocalData_Account>(AccountFilePath(), QXKey::LocalFileKey())) {
        m_Account = std::move(*account);
    }
    ++m_LoadStep;

    ++m_LoadStep;
    m_Purchase.Clear();
    if (auto purchase = ReadSaveFile<QXLocalData_Purchase>(PurchaseFilePath(), QXKey::LocalFileKey())) {
        m_Purchase = std::move(*purchase);
    }
    ++m_LoadStep;
}

void QXLocalDB::Save() {
    SaveFile(m_AccountFile, m_Account, AccountFilePath());
    SaveFile(m_PurchaseFile, m_Purchase, PurchaseFilePath());
}

template <typename T>
void QXLocalDB::SaveFile(FileState& state, const T& record, const std::filesystem::path& path) {
    if (!state.m_Dirty) {
        return;
    }
    if (state.m_SavesToWait > 0) {
        --state.m_SavesToWait;
        return;
    }
    state.m_Dirty = false;
    if (WriteSaveFile(record, path, QXKey::LocalFileKey(), false)) {
        state.m_Failures = 0;
        return;
    }
    // Keep the change: the record is written again, the wait doubling with each failure.
    state.m_Dirty = true;
    state.m_Failures = std::min(state.m_Failures + 1, 30);
    state.m_SavesToWait = std::min(1 << std::min(state.m_Failures, 20), MaxRetryWaitSaves);
}

void QXLocalDB::Shutdown() {
    m_AccountFile.m_SavesToWait = 0;
    m_PurchaseFile.m_SavesToWait = 0;
    Save();
    eng::Prefs::Save();
    ClearAll();
}

void QXLocalDB::MarkAccountDirty() {
    m_AccountFile.m_Dirty = true;
    m_AccountFile.m_SavesToWait = 0;
}

void QXLocalDB::MarkPurchaseDirty() {
    m_PurchaseFile.m_Dirty = true;
    m_PurchaseFile.m_SavesToWait = 0;
}

void QXLocalDB::ClearAll() {
    m_LoadStep = 0;
    m_SaveErrorReported = false;
    m_AccountFile = FileState();
    m_PurchaseFile = FileState();
    m_Account.Clear();
    m_Purchase.Clear();
}

void QXLocalDB::MergeAccount(const QXLocalData_Account& other) {
    m_Account.m_BestClearNormalFieldLevel =
        std::max(m_Account.m_BestClearNormalFieldLevel, other.m_BestClearNormalFieldLevel);
    m_Account.m_BestClearHardFieldLevel =
        std::max(m_Account.m_BestClearHardFieldLevel, other.m_BestClearHardFieldLevel);
    m_Account.m_StarCount = std::max(m_Account.m_StarCount, other.m_StarCount);
    m_Account.m_HintCount = std::max(m_Account.m_HintCount, other.m_HintCount);
}

void QXLocalDB::MergePurchase(bool isVipUser, bool isHardModeOpen) {
    m_Purchase.m_IsVipUser = m_Purchase.m_IsVipUser || isVipUser;
    m_Purchase.m_IsHardModeOpen = m_Purchase.m_IsHardModeOpen || isHardModeOpen;
}

void QXLocalDB::Transform(std::string& bytes, std::int32_t fileKey) {
    if (fileKey != 0) {
        SimpleEncoder::XorTransform({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}, fileKey);
    }
}

std::optional<std::string> QXLocalDB::ReadBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = eng::Files::ReadAll(path);
    if (!bytes) {
        // There but unreadable: the fresh record's write would replace it, so keep it aside.
        MoveAside(path);
        return std::nullopt;
    }
    if (bytes->empty()) {
        return std::nullopt;
    }
    return bytes;
}

void QXLocalDB::MoveAside(const std::filesystem::path& path) {
    eng::DamagedFile::KeepAside(path, "save file");
}

bool QXLocalDB::WriteBytes(const std::string& bytes, const std::filesystem::path& path) {
    if (bytes.empty()) {
        ReportSaveError("SerializationException", "the record could not be written as JSON");
        return false;
    }
    std::string error;
    if (!eng::Files::WriteAtomic(path, bytes, false, &error)) {
        ReportSaveError("Exception", error);
        return false;
    }
    return true;
}

void QXLocalDB::ReportSaveError(const char* kind, const std::string& message) {
    if (m_SaveErrorReported) {
        return;
    }
    m_SaveErrorReported = true;
    std::string line = "save file not written (";
    line += kind;
    line += "): ";
    line += message;
    line += "; it is tried again later";
    eng::Log::Warning(line);
    QXAnalytics::LogEvent(SaveErrorEvent, {
                                              {"Version", QXSystemInfo::GetApplicationVersion()},
                                              {"InstallerName", QXSystemInfo::GetInstallerName()},
                                              {"InstallMode", QXSystemInfo::GetInstallModeName()},
                                              {"Exception", kind},
                                              {"Message", message},
                                              {"SavePath", AccountFilePath().string()},
                                              {"DeviceModel", QXSystemInfo::GetDeviceModel()},
                                          });
}
