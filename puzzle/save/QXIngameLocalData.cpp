/*
 * Keeps one slot per stage mode in a static list, loads them all from the player preferences in
 * Initialize and writes them back in Release. Each slot builds its preference key from its type
 * and version, and stores its record as JSON text. The slots belong to the list, so pointers
 * obtained through GetLocalData are valid only until Release or another Initialize.
 */
#include "puzzle/save/QXIngameLocalData.h"

#include "meta/prefs/QXPlayerPref.h"

#include <optional>

std::vector<std::unique_ptr<QXIngameLocalData::LocalData>> QXIngameLocalData::ms_LocalDataList;

bool QXIngameLocalData::Initialize() {
    // A repeated call starts again from the stored entries; what the old slots held in memory is
    // not written first.
    ms_LocalDataList.clear();
    ms_LocalDataList.reserve(8);
    for (int type = 0; type < static_cast<int>(LocalDataType::MaxCount); ++type) {
        ms_LocalDataList.push_back(CreateLocalData(static_cast<LocalDataType>(type)));
    }
    for (const auto& slot : ms_LocalDataList) {
        slot->Load();
    }
    return true;
}

std::unique_ptr<QXIngameLocalData::LocalData> QXIngameLocalData::CreateLocalData(LocalDataType type) {
    // MaxCount is only the number of types, so it is refused along with values outside the range.
    if (static_cast<int>(type) < 0 || type >= LocalDataType::MaxCount) {
        return nullptr;
    }
    auto slot = std::make_unique<LocalData_StageInfo>();
    slot->Initialize(type, CurrentVersion);
    return slot;
}

void QXIngameLocalData::Release() {
    for (const auto& slot : ms_LocalDataList) {
        slot->Save();
    }
    ms_LocalDataList.clear();
}

// Clears the records in place; the slots stay in the list and pointers to them stay valid.
void QXIngameLocalData::ResetAll() {
    for (const auto& slot : ms_LocalDataList) {
        slot->ResetAndSave();
    }
}

// These names are part of the preference keys, so changing one would make the existing entry of
// that mode unreachable.
const char* QXIngameLocalData::TypeName(LocalDataType type) {
    switch (type) {
    case LocalDataType::NormalStageInfo:
        return "NormalStageInfo";
    case LocalDataType::HardStageInfo:
        return "HardStageInfo";
    case LocalDataType::DailyStageInfo:
        return "DailyStageInfo";
    default:
        return "MaxCount";
    }
}

bool QXIngameLocalData::LocalData::Initialize(LocalDataType type, std::string version) {
    m_LocalDataType = type;
    m_Version = std::move(version);
    return true;
}

std::string QXIngameLocalData::LocalData::GetKey() const {
    std::string key = KeyPrefix;
    key += '_';
    key += TypeName(m_LocalDataType);
    key += '_';
    key += m_Version;
    return key;
}

bool QXIngameLocalData::LocalData_StageInfo::Load() {
    std::optional<Data> loaded = Module::QXPlayerPref::GetObject<Data>(GetKey());
    if (loaded) {
        *m_Data = std::move(*loaded);
    } else {
        // The record object stays the same: a setting data may point at it.
        *m_Data = Data{};
        // Data{} has already reset every member, including the counters and the seed that Clear
        // leaves alone.
        m_Data->SaveStageData.Clear();
    }
    return true;
}

void QXIngameLocalData::LocalData_StageInfo::Save() {
    // Written in field order, which the generic object writer would sort away.
    std::string text;
    try {
        // Compact output without indentation; invalid UTF-8 is replaced instead of making dump
        // throw.
        text = nlohmann::ordered_json(*m_Data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
        text.clear();
    }
    // When writing the JSON failed, the text is empty and the previously stored entry is left in
    // place.
    if (!text.empty()) {
        Module::QXPlayerPref::SetString(GetKey(), text);
    }
    Module::QXPlayerPref::Save();
}

void QXIngameLocalData::LocalData_StageInfo::ResetAndSave() {
    ResetData();
    Save();
}

void to_json(nlohmann::ordered_json& json, const QXIngameLocalData::LocalData_StageInfo::Data& data) {
    json = nlohmann::ordered_json::object();
    json["SaveStageData"] = data.SaveStageData;
}

void from_json(const nlohmann::json& json, QXIngameLocalData::LocalData_StageInfo::Data& data) {
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "a stage slot is not an object", &json);
    }
    const auto found = json.find("SaveStageData");
    // Without this member the stage data keeps the values it had before the call.
    if (found != json.end()) {
        found->get_to(data.SaveStageData);
    }
}
