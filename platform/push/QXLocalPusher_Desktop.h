#pragma once

#include "platform/push/QXLocalPusher.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The desktop has no notification tray of ours: the reminders the phone would
// show are kept in a file, each with the time it falls due, so they can be seen
// and so pausing and resuming can be followed.
class QXLocalPusher_Desktop : public QXLocalPusher {
public:
    static constexpr const char* ClientName = "Notifications";
    // The plug-in's small icon and its colour, as the phone would show them.
    static constexpr const char* IconName = "Heart";

    struct Notification {
        // Milliseconds since 1970-01-01 UTC.
        std::int64_t m_DueUnixMilliseconds = 0;
        std::string m_Title;
        std::string m_Text;
        std::string m_Icon;
        std::string m_Color;
    };

    static std::filesystem::path FilePath();
    // What the file holds; a damaged file is moved aside and reads as empty.
    static std::vector<Notification> ReadScheduled();

    bool Initialize() override { return true; }
    void Release() override {}
    // Neither the id nor the extra number reaches the phone's tray either.
    void Schedule(std::int32_t id, const std::string& title, const std::string& text, std::int32_t extra,
                  std::int64_t delayMilliseconds) override;
    void CancelAllScheduled() override;
    // The ones already due are the ones the tray would show.
    void ClearDisplayed() override;

private:
    static void Write(const std::vector<Notification>& notifications);
};
