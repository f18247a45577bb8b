/*
 * Writes analytics calls as JSON objects, one to a line, at the end of analytics.jsonl. A logging
 * method starts the object with the call's name through Call, adds its arguments in a fixed order
 * and hands it to Append. Append opens, writes and flushes the file each time, so no handle stays
 * open between calls. The only state is the flag that limits failure warnings to one.
 */
#include "platform/analytics/QXAnalytics_Local.h"

#include "engine/io/Log.h"
#include "engine/io/Paths.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json ParamsJson(const QXAnalytics::Params& params) {
    // Starting from an explicit object makes an empty list come out as {} instead of null.
    Json object = Json::object();
    for (const auto& [key, value] : params) {
        // A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 becomes
        // a=3, b=2.
        object[key] = value;
    }
    return object;
}

Json Call(std::string_view name) {
    Json line;
    // Assigning by key turns the null value into an object, and the ordered type keeps "call"
    // first on the line.
    line["call"] = std::string(name);
    return line;
}

} // namespace

std::filesystem::path QXAnalytics_Local::LogFilePath() {
    return eng::Paths::PersistentDataDir() / "analytics.jsonl";
}

// Nothing needs preparing, because Append creates the directory and opens the file itself.
void QXAnalytics_Local::Initialize(const QXAnalytics::Options& /*options*/) {}

void QXAnalytics_Local::InitializeUser(std::string_view userId) {
    Json line = Call("InitializeUser");
    line["userId"] = std::string(userId);
    Append(line);
}

void QXAnalytics_Local::SetAge(int32_t age) {
    Json line = Call("SetAge");
    line["age"] = age;
    Append(line);
}

void QXAnalytics_Local::SetGender(int32_t gender) {
    Json line = Call("SetGender");
    line["gender"] = gender;
    Append(line);
}

void QXAnalytics_Local::LogEvent(std::string_view name, const QXAnalytics::Params& params) {
    Json line = Call("LogEvent");
    line["name"] = std::string(name);
    line["params"] = ParamsJson(params);
    Append(line);
}

void QXAnalytics_Local::SetCustomKey(std::string_view key, std::string_view value) {
    Json line = Call("SetCustomKey");
    line["key"] = std::string(key);
    line["value"] = std::string(value);
    Append(line);
}

void QXAnalytics_Local::LogPayment(std::string_view title, std::string_view productId, int32_t quantity,
                                   double price, std::string_view currency, std::string_view transactionId,
                                   const QXAnalytics::Params& params) {
    Json line = Call("LogPayment");
    line["title"] = std::string(title);
    line["productId"] = std::string(productId);
    line["quantity"] = quantity;
    line["price"] = price;
    line["currency"] = std::string(currency);
    line["transactionId"] = std::string(transactionId);
    line["params"] = ParamsJson(params);
    Append(line);
}

void QXAnalytics_Local::SetProperty(std::string_view name, std::string_view value) {
    Json line = Call("SetProperty");
    line["name"] = std::string(name);
    line["value"] = std::string(value);
    Append(line);
}

void QXAnalytics_Local::Append(const nlohmann::ordered_json& call) {
    // Texts from outside (error messages, paths) may hold bytes that are not UTF-8.
    const std::string line = call.dump(-1, ' ', false, Json::error_handler_t::replace);
    const std::filesystem::path path = LogFilePath();
    std::error_code error;
    // With the error code, a directory that cannot be created does not throw; the failure shows
    // when the file does not open.
    std::filesystem::create_directories(path.parent_path(), error);
    // Append mode keeps the lines of earlier runs, and binary mode keeps the line end a single
    // byte on Windows too.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Written text may still sit in the buffer, so without the flush the test below could miss a
    // full disk.
    out.flush();
    if (!out && !m_WriteFailureReported) {
        // Analytics must never stop the game; one warning says where it went wrong.
        m_WriteFailureReported = true;
        std::string text = "analytics log not written: ";
        text += path.string();
        eng::Log::Warning(text);
    }
}
