/*
 * Holds the loaded option set in m_Option and runs reads, changes and notices against it. Load
 * fills the set and tells listeners; after that a setter compares the new record with the held
 * one, replaces it and saves. The sound and graphic setters also notify, between the replacement
 * and the save. Getters go through Current, which stands in a default set while none is loaded.
 */
#include "meta/option/QXOptionSystem.h"

#include <algorithm>

namespace {

// Built once, on first use. Each record needs its Initialize call because a fresh one need not
// hold its defaults: the push flags start false and Initialize turns them on.
const QXGameOptionData& Defaults() {
    static const QXGameOptionData defaults = [] {
        QXGameOptionData set;
        set.m_SoundOption.Initialize();
        set.m_GraphicOption.Initialize();
        set.m_PushOption.Initialize();
        set.m_AppEvaluateOption.Initialize();
        return set;
    }();
    return defaults;
}

} // namespace

// The new set is in place before the first notice, so a callback that calls a getter sees the
// loaded values. References taken from getters before a reload point into the replaced set and
// must not be kept.
void QXOptionSystem::Load() {
    m_Option = QXGameOptionData::LoadOption();
    NotifyChange(QXOptionDefines::GameOptionType::Sound, m_Option->m_SoundOption);
    NotifyChange(QXOptionDefines::GameOptionType::Graphic, m_Option->m_GraphicOption);
    NotifyChange(QXOptionDefines::GameOptionType::Push, m_Option->m_PushOption);
}

void QXOptionSystem::Save() {
    QXGameOptionData::SaveOption(m_Option.get());
}

const QXGameOptionData& QXOptionSystem::Current() const {
    return m_Option ? *m_Option : Defaults();
}

const QXSoundOptionData& QXOptionSystem::GetSoundOption() const {
    return Current().m_SoundOption;
}

// An equal record ends here, with no notice and no write. Listeners receive the stored copy, not
// the caller's argument.
void QXOptionSystem::SetSoundOption(const QXSoundOptionData& option) {
    if (!m_Option || option.Equals(m_Option->m_SoundOption)) {
        return;
    }
    m_Option->m_SoundOption = option;
    NotifyChange(option.OptionType(), m_Option->m_SoundOption);
    Save();
}

int QXOptionSystem::GetGraphicLevel() const {
    return Current().m_GraphicOption.m_GraphicLevel;
}

// The level is wrapped in a fresh record so that Equals and the notice work on the same type as
// the held one. The level is not range-checked here.
void QXOptionSystem::SetGraphicLevel(int level) {
    QXGraphicOptionData option;
    option.m_GraphicLevel = level;
    if (!m_Option || option.Equals(m_Option->m_GraphicOption)) {
        return;
    }
    m_Option->m_GraphicOption = option;
    NotifyChange(option.OptionType(), m_Option->m_GraphicOption);
    Save();
}

const QXPushOptionData& QXOptionSystem::GetPushOption() const {
    return Current().m_PushOption;
}

void QXOptionSystem::SetPushOption(const QXPushOptionData& option) {
    if (!m_Option || option.Equals(m_Option->m_PushOption)) {
        return;
    }
    m_Option->m_PushOption = option;
    Save();
}

const QXAppEvaluateOptionData& QXOptionSystem::GetAppEvaluateOption() const {
    return Current().m_AppEvaluateOption;
}

void QXOptionSystem::SetAppEvaluateOption(QXOptionDefines::AppEvaluateShowType showType,
                                          std::string startUtcTicks) {
    QXAppEvaluateOptionData option;
    option.m_AppEvaluateShowType = showType;
    option.m_AfterShowCheckStartUtcTicks = std::move(startUtcTicks);
    if (!m_Option || option.Equals(m_Option->m_AppEvaluateOption)) {
        return;
    }
    // The move has to follow Equals, which still reads the record.
    m_Option->m_AppEvaluateOption = std::move(option);
    Save();
}

QXOptionSystem::ListenerId QXOptionSystem::AddChangeListener(QXOptionDefines::GameOptionType type,
                                                             FNChangeOption callback) {
    // One counter serves all types and is raised first, so the first listener gets id 1 and the
    // next gets 2 even under another type.
    const ListenerId id = ++m_LastListenerId;
    m_Listeners[type].emplace_back(id, std::move(callback));
    return id;
}

void QXOptionSystem::RemoveChangeListener(QXOptionDefines::GameOptionType type, ListenerId id) {
    const auto found = m_Listeners.find(type);
    if (found == m_Listeners.end()) {
        return;
    }
    // The search covers one type's chain, so an id passed with a different type than it was added
    // under removes nothing.
    std::erase_if(found->second, [id](const auto& listener) { return listener.first == id; });
}

void QXOptionSystem::NotifyChange(QXOptionDefines::GameOptionType type, const QXOptionBase& option) {
    const auto found = m_Listeners.find(type);
    if (found == m_Listeners.end()) {
        return;
    }
    // A callback may add or remove listeners; this call runs the chain as it was.
    const Chain chain = found->second;
    for (const auto& [id, callback] : chain) {
        // AddChangeListener takes an empty function unchecked, and calling one would throw
        // std::bad_function_call.
        if (callback) {
            callback(option);
        }
    }
}

// Listeners go with the set, so they must be added again before a later Load can reach them. The
// id counter keeps running, which stops an old id from matching a new listener.
void QXOptionSystem::Release() {
    m_Listeners.clear();
    m_Option.reset();
}
