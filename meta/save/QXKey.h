#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Values the program keeps out of its code: the save files' transform key and the
// names of the two cloud copies. They come from a settings file read at start-up;
// without one the files are plain JSON and the cloud names are the file names.
class QXKey {
public:
    static std::int32_t LocalFileKey();
    static const std::string& CloudAccountFileKey();
    static const std::string& CloudPurchaseFileKey();

    static void SetLocalFileKey(std::int32_t key);
    static void SetCloudAccountFileKey(std::string name);
    static void SetCloudPurchaseFileKey(std::string name);

    // Reads the JSON object {"LocalFileKey": int, "CloudAccountFileKey": text,
    // "CloudPurchaseFileKey": text}; each key is optional. A missing file changes
    // nothing; a malformed one changes nothing and is logged. False when not applied.
    static bool LoadSettings(const std::filesystem::path& path);
};
