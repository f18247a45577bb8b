/*
 * Loads, saves and clears the four option records as texts in the preference store, with templates
 * treating each record type alike. LoadOption fills gaps with defaults and saves the whole set if
 * there were any; saving and clearing each end in one flush after the last key.
 */
#include "meta/option/QXGameOptionData.h"

#include "app/debug/QXDebug.h"
#include "meta/prefs/QXPlayerPref.h"

#include <optional>

namespace {

using Module::QXPlayerPref;

// Cannot be the text of a record, so getting it back means the key holds a number.
constexpr std::string_view kNotText = "\x01";

// True when the record had to take its defaults.
template <typename T> bool LoadRecord(T& record) {
    const std::string key = QXGameOptionData::KeyOf<T>();
    if (!QXPlayerPref::HasKey(key)) {
        record.Initialize();
        return true;
    }
    const std::string text = QXPlayerPref::GetString(key, kNotText);
    // The marker is caught before parsing, so a number under the key is treated like an unreadable
    // text.
    const std::optional<T> read = text == kNotText ? std::nullopt : QXOptionJson::Read<T>(text);
    if (!read) {
        std::string line = "option ";
        line += T::TypeName;
        line += " is not a readable record; its defaults are stored in its place";
        QXDebug::LogWarning(line);
        record.Initialize();
        return true;
    }
    record = *read;
    return false;
}

template <typename T> void SaveRecord(const T& record) {
    QXPlayerPref::SetString(QXGameOptionData::KeyOf<T>(), QXOptionJson::Write(record));
}

} // namespace

std::unique_ptr<QXGameOptionData> QXGameOptionData::LoadOption() {
    auto set = std::make_unique<QXGameOptionData>();
    bool missing = LoadRecord(set->m_SoundOption);
    // LoadRecord stands to the left of || so that it runs even when missing is already true; the
    // other way round the record would be skipped and keep its constructed values.
    missing = LoadRecord(set->m_GraphicOption) || missing;
    missing = LoadRecord(set->m_PushOption) || missing;
    missing = LoadRecord(set->m_AppEvaluateOption) || missing;
    if (missing) {
        SaveOption(set.get());
    }
    return set;
}

void QXGameOptionData::SaveOption(const QXGameOptionData* set) {
    if (set == nullptr) {
        return;
    }
    SaveRecord(set->m_SoundOption);
    SaveRecord(set->m_GraphicOption);
    SaveRecord(set->m_PushOption);
    SaveRecord(set->m_AppEvaluateOption);
    QXPlayerPref::Save();
}

void QXGameOptionData::ClearSaveOption() {
    // Only the keys built from the records' current versions are deleted.
    QXPlayerPref::DeleteKey(KeyOf<QXSoundOptionData>());
    QXPlayerPref::DeleteKey(KeyOf<QXGraphicOptionData>());
    QXPlayerPref::DeleteKey(KeyOf<QXPushOptionData>());
    QXPlayerPref::DeleteKey(KeyOf<QXAppEvaluateOptionData>());
    QXPlayerPref::Save();
}

bool QXGameOptionData::IsExistOptionData(std::string_view key) {
    return QXPlayerPref::HasKey(key);
}
