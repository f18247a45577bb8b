/*
 * Keeps the scheduled notifications as a JSON array in a file, with no copy in memory between
 * calls. Schedule and ClearDisplayed read the whole list, change it and write it back, while
 * CancelAllScheduled writes an empty one without reading. A file of the wrong shape is handed to
 * the store's KeepAside and counts as empty.
 */
#include "platform/push/QXLocalPusher_Desktop.h"

#include "app/time/QXTime.h"
#include "platform/local/QXLocalServiceStore.h"
#include "platform/push/QXLocalPushUtil.h"

#include <optional>

namespace {

constexpr const char* kReader = "local notifications";

// Accepts an entry only when all five fields are there with the right type. Each iterator is
// compared with end() before it is used, since a missing key has nothing to dereference.
std::optional<QXLocalPusher_Desktop::Notification> FromJson(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto due = entry.find("Due");
    const auto title = entry.find("Title");
    const auto text = entry.find("Text");
    const auto icon = entry.find("Icon");
    const auto color = entry.find("Color");
    if (due == entry.end() || !due->is_number_integer() || title == entry.end() || !title->is_string() ||
        text == entry.end() || !text->is_string() || icon == entry.end() || !icon->is_string() ||
        color == entry.end() || !color->is_string()) {
        return std::nullopt;
    }
    return QXLocalPusher_Desktop::Notification{due->get<std::int64_t>(), title->get<std::string>(),
                                               text->get<std::string>(), icon->get<std::string>(),
                                               color->get<std::string>()};
}

} // namespace

std::filesystem::path QXLocalPusher_Desktop::FilePath() {
    return QXLocalServiceStore::Dir(ClientName) / "scheduled.json";
}

std::vector<QXLocalPusher_Desktop::Notification> QXLocalPusher_Desktop::ReadScheduled() {
    const std::filesystem::path path = FilePath();
    const std::optional<nlohmann::json> json = QXLocalServiceStore::ReadJson(path, kReader);
    // No readable JSON counts as nothing scheduled, so the first Schedule can start from an empty
    // list.
    if (!json) {
        return {};
    }
    std::vector<Notification> notifications;
    bool shaped = json->is_array();
    if (shaped) {
        for (const nlohmann::json& entry : *json) {
            std::optional<Notification> notification = FromJson(entry);
            if (!notification) {
                // One bad entry rejects the whole list, including the entries already read.
                shaped = false;
                break;
            }
            notifications.push_back(std::move(*notification));
        }
    }
    if (!shaped) {
        // Done before the empty list is returned, because the caller's next Write goes to the same
        // path.
        QXLocalServiceStore::KeepAside(path, kReader);
        return {};
    }
    return notifications;
}

void QXLocalPusher_Desktop::Schedule(std::int32_t /*id*/, const std::string& title, const std::string& text,
                                     std::int32_t /*extra*/, std::int64_t delayMilliseconds) {
    std::vector<Notification> notifications = ReadScheduled();
    // The delay is stored as a point in time, so it keeps its meaning after the program ends: at
    // 1000000, a delay of 3600000 is stored as 4600000. The id is not stored, so scheduling the
    // same one twice adds two entries. White comes out as "FFFFFF".
    notifications.push_back({QXTime::GetUnixMilliseconds() + delayMilliseconds, title, text, IconName,
                             QXLocalPushUtil::ColorToHex(glm::vec4(1.0f))});
    Write(notifications);
}

void QXLocalPusher_Desktop::CancelAllScheduled() {
    Write({});
}

void QXLocalPusher_Desktop::ClearDisplayed() {
    std::vector<Notification> notifications = ReadScheduled();
    const std::int64_t now = QXTime::GetUnixMilliseconds();
    // A due time that has been reached counts as displayed, even when it equals `now`; later ones
    // stay scheduled.
    std::erase_if(notifications, [now](const Notification& notification) {
        return notification.m_DueUnixMilliseconds <= now;
    });
    Write(notifications);
}

void QXLocalPusher_Desktop::Write(const std::vector<Notification>& notifications) {
    // The ordered type writes the keys in the order they are set below; the plain one would sort
    // them.
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const Notification& notification : notifications) {
        nlohmann::ordered_json entry;
        // These names and types must match what FromJson looks for, or the next read rejects the
        // whole file.
        entry["Due"] = notification.m_DueUnixMilliseconds;
        entry["Title"] = notification.m_Title;
        entry["Text"] = notification.m_Text;
        entry["Icon"] = notification.m_Icon;
        entry["Color"] = notification.m_Color;
        json.push_back(std::move(entry));
    }
    QXLocalServiceStore::WriteJson(FilePath(), json, kReader);
}
