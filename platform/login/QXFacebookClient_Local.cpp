/*
 * Answers login and graph requests from a profile held in memory and mirrored to a JSON file.
 * Init, login and API put a closure into m_Answers through Later, and Update runs it on a later
 * frame, so no answer arrives unless Update is called. Init's answer loads or creates the profile
 * and sets m_Initialized; until then a login is answered with an error, LogOut does nothing and
 * graph queries fail. LogOut and ShareLink take effect at once, and shares bypass the profile
 * altogether.
 */
#include "platform/login/QXFacebookClient_Local.h"

#include "app/debug/QXDebug.h"
#include "app/time/QXTime.h"
#include "engine/time/Time.h"
#include "platform/local/QXLocalServiceStore.h"
#include "platform/login/QXLocalProfilePicture.h"

#include <charconv>
#include <random>
#include <utility>

namespace {

constexpr const char* kReader = "local login";
// Matched to the letter: a picture query with another size or parameter order is taken for a user
// id and fails in the name lookup.
constexpr const char* kPictureSuffix = "/picture?width=128&height=128";

bool IsText(const nlohmann::json& object, const char* name) {
    // The order matters: operator[] on a const object must not be given a key that is absent.
    return object.contains(name) && object[name].is_string();
}

// All or nothing: one malformed friend rejects the whole profile. An empty player id is rejected
// too, since AccessTokenUserId uses the empty string to mean that nobody is logged in.
std::optional<QXFacebookClient_Local::Profile> ProfileFromJson(const nlohmann::json& json) {
    if (!json.is_object() || !IsText(json, "Id") || json["Id"].get<std::string>().empty() ||
        !IsText(json, "Name") || !json.contains("LoggedIn") || !json["LoggedIn"].is_boolean() ||
        !json.contains("Friends") || !json["Friends"].is_array()) {
        return std::nullopt;
    }
    QXFacebookClient_Local::Profile profile{
        json["Id"].get<std::string>(), json["Name"].get<std::string>(), json["LoggedIn"].get<bool>(), {}};
    for (const nlohmann::json& entry : json["Friends"]) {
        if (!entry.is_object() || !IsText(entry, "Id") || !IsText(entry, "Name")) {
            return std::nullopt;
        }
        profile.m_Friends.push_back({entry["Id"].get<std::string>(), entry["Name"].get<std::string>()});
    }
    return profile;
}

// Both bounds are inclusive, so the text has 15 digits whatever is drawn.
std::string NewUserId(std::mt19937_64& random) {
    // Shaped like the service's ids: long decimal numbers that do not start with 0.
    std::uniform_int_distribution<std::uint64_t> digits(100000000000000ull, 999999999999999ull);
    return std::to_string(digits(random));
}

QXFacebookClient::GraphResult Failure(std::string error) {
    QXFacebookClient::GraphResult result;
    result.m_Error = std::move(error);
    return result;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

std::filesystem::path QXFacebookClient_Local::ProfilePath() {
    return QXLocalServiceStore::Dir(ClientName) / "profile.json";
}

std::filesystem::path QXFacebookClient_Local::SharesPath() {
    return QXLocalServiceStore::Dir(ClientName) / "shared links.json";
}

std::optional<QXFacebookClient_Local::Profile> QXFacebookClient_Local::ReadProfile() {
    const std::optional<nlohmann::json> json = QXLocalServiceStore::ReadJson(ProfilePath(), kReader);
    if (!json) {
        return std::nullopt;
    }
    std::optional<Profile> profile = ProfileFromJson(*json);
    if (!profile) {
        // ReadJson has already dealt with text that is no JSON; this is for JSON of the wrong
        // shape. Moving it away matters because Init then writes a new profile to the same path.
        QXLocalServiceStore::KeepAside(ProfilePath(), kReader);
    }
    return profile;
}

void QXFacebookClient_Local::WriteProfile(const Profile& profile) {
    nlohmann::ordered_json json;
    json["Id"] = profile.m_Id;
    json["Name"] = profile.m_Name;
    json["LoggedIn"] = profile.m_LoggedIn;
    json["Friends"] = nlohmann::ordered_json::array();
    for (const Friend& user : profile.m_Friends) {
        // Each inner pair starts with a string, so nlohmann makes an object of the list, not an
        // array of arrays.
        json["Friends"].push_back({{"Id", user.m_Id}, {"Name", user.m_Name}});
    }
    QXLocalServiceStore::WriteJson(ProfilePath(), json, kReader);
}

std::vector<QXFacebookClient_Local::SharedLink> QXFacebookClient_Local::ReadShares() {
    const std::optional<nlohmann::json> json = QXLocalServiceStore::ReadJson(SharesPath(), kReader);
    if (!json) {
        return {};
    }
    std::vector<SharedLink> shares;
    // Cleared by the first bad entry, which ends the loop and drops the entries already collected:
    // the list is used whole or not at all.
    bool shaped = json->is_array();
    for (size_t i = 0; shaped && i < json->size(); ++i) {
        const nlohmann::json& entry = (*json)[i];
        shaped = entry.is_object() && IsText(entry, "Link") && IsText(entry, "Title") &&
                 IsText(entry, "Description") && entry.contains("UnixMilliseconds") &&
                 entry["UnixMilliseconds"].is_number_integer();
        if (shaped) {
            shares.push_back({entry["Link"].get<std::string>(), entry["Title"].get<std::string>(),
                              entry["Description"].get<std::string>(),
                              entry["UnixMilliseconds"].get<std::int64_t>()});
        }
    }
    if (!shaped) {
        QXLocalServiceStore::KeepAside(SharesPath(), kReader);
        return {};
    }
    return shares;
}

// Starts logged out, with friends named "Local Friend 1" to "Local Friend 24". Nothing is saved
// here; Init writes the result.
QXFacebookClient_Local::Profile QXFacebookClient_Local::NewProfile() {
    std::mt19937_64 random(std::random_device{}());
    Profile profile{NewUserId(random), "Local Player", false, {}};
    for (int i = 1; i <= NewProfileFriendCount; ++i) {
        profile.m_Friends.push_back({NewUserId(random), "Local Friend " + std::to_string(i)});
    }
    return profile;
}

void QXFacebookClient_Local::Init(FNInitialized onInitialized) {
    Later([this, onInitialized = std::move(onInitialized)] {
        std::optional<Profile> profile = ReadProfile();
        if (!profile) {
            profile = NewProfile();
            WriteProfile(*profile);
        }
        // Profile and flag are set before the callback runs, so it can already ask IsLoggedIn and
        // gets the state saved by the last session.
        m_Profile = std::move(*profile);
        m_Initialized = true;
        if (onInitialized) {
            onInitialized();
        }
    });
}

std::string QXFacebookClient_Local::AccessTokenUserId() const {
    return IsLoggedIn() ? m_Profile.m_Id : std::string();
}

void QXFacebookClient_Local::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                      FNLogin callback) {
    if (!callback) {
        // A login without a callback must still change and save the state, so an empty function is
        // replaced by one that does nothing.
        callback = [](const std::optional<LoginResult>&) {};
    }
    Later([this, callback = std::move(callback)] {
        // Tested on delivery, not when asked: a login requested right after Init in the same frame
        // succeeds, because Init's answer was queued first and runs first.
        if (!m_Initialized) {
            callback(LoginResult{"the service is not initialised", false, std::nullopt});
            return;
        }
        m_Profile.m_LoggedIn = true;
        WriteProfile(m_Profile);
        callback(LoginResult{"", false, m_Profile.m_Id});
    });
}

void QXFacebookClient_Local::LogOut() {
    // Before Init's answer m_Profile is still empty, and writing it would replace the stored
    // player and friends.
    if (!m_Initialized) {
        return;
    }
    m_Profile.m_LoggedIn = false;
    WriteProfile(m_Profile);
}

void QXFacebookClient_Local::API(const std::string& query, const Params& params, FNGraph callback) {
    // Query and params are copied because the caller's references may be gone by the time this
    // runs. The graph is also read only then, so a logout in between makes the query fail.
    Later([this, query, params, callback = std::move(callback)] {
        const GraphResult result = Graph(query, params);
        if (callback) {
            callback(result);
        }
    });
}

// Reads the whole list, appends one entry and rewrites the file. It needs neither Init nor a
// login, as it uses nothing of m_Profile.
void QXFacebookClient_Local::ShareLink(const std::string& link, const std::string& title,
                                       const std::string& description) {
    std::vector<SharedLink> shares = ReadShares();
    shares.push_back({link, title, description, QXTime::GetUnixMilliseconds()});
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const SharedLink& share : shares) {
        json.push_back({{"Link", share.m_Link},
                        {"Title", share.m_Title},
                        {"Description", share.m_Description},
                        {"UnixMilliseconds", share.m_UnixMilliseconds}});
    }
    QXLocalServiceStore::WriteJson(SharesPath(), json, kReader);
    QXDebug::Log("local login: shared " + link);
}

void QXFacebookClient_Local::Update() {
    // An answer may ask again, or end the platform that owns this client: what
    // is due is taken out first, and nothing of this object is touched after.
    std::vector<Answer> due;
    const std::int64_t frame = eng::Time::FrameCount();
    for (auto it = m_Answers.begin(); it != m_Answers.end();) {
        // Due answers keep the order in which they were asked, which Init followed by a login
        // depends on.
        if (it->m_Frame < frame) {
            due.push_back(std::move(*it));
            it = m_Answers.erase(it);
        } else {
            ++it;
        }
    }
    for (Answer& answer : due) {
        answer.m_Deliver();
    }
}

void QXFacebookClient_Local::Later(std::function<void()> deliver) {
    m_Answers.push_back({eng::Time::FrameCount(), std::move(deliver)});
}

// The pointer leads into m_Profile and holds only until the profile is changed. Null for an id
// that is neither the player nor a friend.
const std::string* QXFacebookClient_Local::NameOf(const std::string& id) const {
    if (id == m_Profile.m_Id) {
        return &m_Profile.m_Name;
    }
    for (const Friend& user : m_Profile.m_Friends) {
        if (user.m_Id == id) {
            return &user.m_Name;
        }
    }
    return nullptr;
}

QXFacebookClient::GraphResult QXFacebookClient_Local::Graph(const std::string& query,
                                                            const Params& params) const {
    if (!IsLoggedIn()) {
        return Failure("an active access token must be used to query the graph");
    }
    if (query == "/me/friends") {
        return FriendsPage(params);
    }
    if (EndsWith(query, kPictureSuffix) && query.size() > 1 && query[0] == '/') {
        // Cuts off the leading slash and the 29 characters of the suffix: "/me" plus the suffix
        // has 32, which leaves 32 - 1 - 29 = 2, "me".
        std::string id = query.substr(1, query.size() - 1 - std::string_view(kPictureSuffix).size());
        if (id == "me") {
            id = m_Profile.m_Id;
        }
        if (id.empty()) {
            return Failure("no user for the picture request " + query);
        }
        GraphResult result;
        // The id is not looked up, so a user outside the profile gets a picture as well.
        result.m_Texture = QXLocalProfilePicture::Generate(id);
        return result;
    }
    // Apart from "/me" the query is taken as the bare id; a leading slash would count as part of
    // it.
    const std::string id = query == "/me" ? m_Profile.m_Id : query;
    const std::string* name = NameOf(id);
    if (name == nullptr) {
        return Failure("no user with the id " + id);
    }
    GraphResult result;
    result.m_Result = {{"id", id}, {"name", *name}};
    return result;
}

// The cursor is the index of the page's first friend, in decimal. With 24 friends, no cursor gives
// 0 to 9 and "after" 10, cursor "10" gives 10 to 19 and "after" 20, and cursor "20" gives the last
// four.
QXFacebookClient::GraphResult QXFacebookClient_Local::FriendsPage(const Params& params) const {
    size_t first = 0;
    if (const auto after = params.find("after"); after != params.end()) {
        const std::string& cursor = after->second;
        const auto [end, error] = std::from_chars(cursor.data(), cursor.data() + cursor.size(), first);
        // The whole text has to be a number, so "12x", "-1" and an empty cursor fail. An index
        // equal to the friend count passes and gives an empty page.
        if (error != std::errc() || end != cursor.data() + cursor.size() ||
            first > m_Profile.m_Friends.size()) {
            return Failure("the cursor " + cursor + " is not one of this list");
        }
    }
    const size_t last = std::min(first + FriendsPerPage, m_Profile.m_Friends.size());
    GraphResult result;
    result.m_Result["data"] = nlohmann::json::array();
    for (size_t i = first; i < last; ++i) {
        result.m_Result["data"].push_back(
            {{"name", m_Profile.m_Friends[i].m_Name}, {"id", m_Profile.m_Friends[i].m_Id}});
    }
    result.m_Result["summary"] = {{"total_count", m_Profile.m_Friends.size()}};
    // Paging is left out on the last page, and its absence tells the caller to stop asking.
    if (last < m_Profile.m_Friends.size()) {
        result.m_Result["paging"] = {
            {"cursors", {{"before", std::to_string(first)}, {"after", std::to_string(last)}}}};
    }
    return result;
}
