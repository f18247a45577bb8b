#pragma once

#include "meta/save/QXLocalData_Account.h"
#include "meta/save/QXLocalData_Purchase.h"
#include "meta/save/QXSaveJson.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The player's progress on the device: the account and purchase records, loaded
// from their two files and written back at the end of a frame in which they were
// marked dirty, the account file first.
//
// A write replaces the file atomically; a write that fails keeps its record dirty
// and is tried again after a growing number of saves, so a full or read-only disk
// delays the progress instead of losing it. A file that exists but cannot be
// decoded is kept beside the fresh record's file under a ".corrupt-" name.
class QXLocalDB {
public:
    static constexpr const char* SaveFolder = "Saves";
    static constexpr const char* AccountFileName = "account";
    static constexpr const char* PurchaseFileName = "accountEx";
    static constexpr const char* FileExtension = ".vlk";
    static constexpr const char* SaveErrorEvent = "dev_SaveLocalDataError";
    // The longest wait, in saves (frames), between two tries of a failing write.
    static constexpr int MaxRetryWaitSaves = 512;

    QXLocalDB() = default;
    QXLocalDB(const QXLocalDB&) = delete;
    QXLocalDB& operator=(const QXLocalDB&) = delete;

    static std::filesystem::path SaveDirectory();
    static std::filesystem::path AccountFilePath();
    static std::filesystem::path PurchaseFilePath();

    // Creates the save folder and removes temporaries that a killed run left in it.
    void Initialize();
    // Reads both files. The steps never wait, so this is a plain call that the
    // intro's load step makes between its frames.
    void Load();
    // The frame driver's per-frame call: writes what the frame made dirty.
    void Update() { Save(); }
    void Save();
    void MarkAccountDirty();
    void MarkPurchaseDirty();
    // Both records cleared, error report and pending writes forgotten; nothing written.
    void ClearAll();
    // The end of the run: what is dirty is written at once, whatever a failing
    // write was waiting for, and the preference store is saved, before both
    // records are cleared.
    void Shutdown();

    // Account: the larger best levels, stars and hints of the two; the rest stays local.
    void MergeAccount(const QXLocalData_Account& other);
    // Purchase: a flag is set when either side has it; no flag is ever cleared.
    void MergePurchase(bool isVipUser, bool isHardModeOpen);

    QXLocalData_Account& Account() { return m_Account; }
    const QXLocalData_Account& Account() const { return m_Account; }
    QXLocalData_Purchase& Purchase() { return m_Purchase; }
    const QXLocalData_Purchase& Purchase() const { return m_Purchase; }
    int GetLoadStepCount() const { return m_LoadStepCount; }
    int GetLoadStep() const { return m_LoadStep; }
    bool IsAccountDirty() const { return m_AccountFile.m_Dirty; }
    bool IsPurchaseDirty() const { return m_PurchaseFile.m_Dirty; }
    bool IsSaveErrorReported() const { return m_SaveErrorReported; }

    // Empties when the store is destroyed: a cloud callback that arrives after the
    // store's release finds nothing instead of a dangling store.
    std::weak_ptr<QXLocalDB* const> Handle() const { return m_Handle; }

    // The file format both ways: JSON text, then the XOR transform unless the key is 0.
    template <typename T>
    static std::string EncodeSaveData(const T& record, std::int32_t fileKey, bool indented) {
        std::string bytes = QXSaveJson::ToJson(record, indented);
        Transform(bytes, fileKey);
        return bytes;
    }
    template <typename T> static std::optional<T> DecodeSaveData(std::string bytes, std::int32_t fileKey) {
        Transform(bytes, fileKey);
        return QXSaveJson::FromJson<T>(bytes);
    }
    // Compact JSON of a record, "" when it cannot be written; the cloud copies use these.
    template <typename T> static std::string ToJson(const T& record) {
        return QXSaveJson::ToJson(record, false);
    }
    template <typename T> static std::optional<T> FromJson(std::string_view text) {
        return QXSaveJson::FromJson<T>(text);
    }

    // Nothing for a missing or empty file; a file that cannot be read or decoded is moved aside.
    template <typename T>
    static std::optional<T> ReadSaveFile(const std::filesystem::path& path, std::int32_t fileKey) {
        const std::optional<std::string> bytes = ReadBytes(path);
        if (!bytes) {
            return std::nullopt;
        }
        std::optional<T> record = DecodeSaveData<T>(*bytes, fileKey);
        if (!record) {
            MoveAside(path);
        }
        return record;
    }
    template <typename T>
    bool WriteSaveFile(const T& record, const std::filesystem::path& path, std::int32_t fileKey,
                       bool indented) {
        return WriteBytes(EncodeSaveData(record, fileKey, indented), path);
    }

private:
    struct FileState {
        bool m_Dirty = false;
        int m_Failures = 0;
        int m_SavesToWait = 0;
    };

    static void Transform(std::string& bytes, std::int32_t fileKey);
    static std::optional<std::string> ReadBytes(const std::filesystem::path& path);
    static void MoveAside(const std::filesystem::path& path);
    bool WriteBytes(const std::string& bytes, const std::filesystem::path& path);
    void ReportSaveError(const char* kind, const std::string& message);
    template <typename T> void SaveFile(FileState& state, const T& record, const std::filesystem::path& path);

    QXLocalData_Account m_Account;
    QXLocalData_Purchase m_Purchase;
    bool m_SaveErrorReported = false;
    FileState m_AccountFile;
    FileState m_PurchaseFile;
    int m_LoadStepCount = 0;
    int m_LoadStep = 0;
    std::shared_ptr<QXLocalDB* const> m_Handle = std::make_shared<QXLocalDB* const>(this);
};
