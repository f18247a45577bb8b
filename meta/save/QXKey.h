#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Values the program keeps out of its code: the save files' transform key, the
// names of the two cloud copies and the AES keys and IVs of the report mail and
// the purchase receipts. They come from "keys.json" in the settings folder, read
// at start-up; without it the files are plain JSON, the cloud names are the file
// names and the mail and receipt keys are empty, so nothing deciphers under them.
class QXKey {
public:
    static constexpr const char* SettingsFileName = "keys.json";

    static std::int32_t LocalFileKey();
    static const std::string& CloudAccountFileKey();
    static const std::string& CloudPurchaseFileKey();
    static const std::string& MailKey();
    static const std::string& MailIV();
    static const std::string& PurchaseKey();
    static const std::string& PurchaseIV();

    static void SetLocalFileKey(std::int32_t key);
    static void SetCloudAccountFileKey(std::string name);
    static void SetCloudPurchaseFileKey(std::string name);
    // Back to the values of a run without a settings file.
    static void Reset();

    static std::filesystem::path SettingsFilePath();
    // Reads the JSON object {"LocalFileKey": int, "CloudAccountFileKey": text,
    // "CloudPurchaseFileKey": text, "MailKey", "MailIV", "PurchaseKey",
    // "PurchaseIV": texts of 16 UTF-8 bytes}; each key is optional. A missing file
    // changes nothing; a malformed one changes nothing and is logged. False when
    // not applied.
    static bool LoadSettings();
};
