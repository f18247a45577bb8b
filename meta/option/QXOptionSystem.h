#pragma once

#include "meta/option/QXGameOptionData.h"
#include "meta/option/QXOptionBase.h"
#include "meta/option/QXOptionDefines.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The app-wide options (held by SGT). Every accepted change is stored and
// flushed at once.
class QXOptionSystem {
public:
    using FNChangeOption = std::function<void(const QXOptionBase&)>;
    // Names a callback for its removal.
    using ListenerId = std::uint64_t;

    // Reads the records, then tells the sound, graphic and push listeners.
    void Load();
    void Save();

    // Before Load and after Release the getters give the defaults and the
    // setters are ignored: there is no set to change.
    const QXSoundOptionData& GetSoundOption() const;
    void SetSoundOption(const QXSoundOptionData& option);
    int GetGraphicLevel() const;
    void SetGraphicLevel(int level);
    const QXPushOptionData& GetPushOption() const;
    void SetPushOption(const QXPushOptionData& option);
    const QXAppEvaluateOptionData& GetAppEvaluateOption() const;
    void SetAppEvaluateOption(QXOptionDefines::AppEvaluateShowType showType, std::string startUtcTicks);

    // Callbacks of one type run in the order they were added.
    ListenerId AddChangeListener(QXOptionDefines::GameOptionType type, FNChangeOption callback);
    void RemoveChangeListener(QXOptionDefines::GameOptionType type, ListenerId id);
    void NotifyChange(QXOptionDefines::GameOptionType type, const QXOptionBase& option);

    void Release();

private:
    using Chain = std::vector<std::pair<ListenerId, FNChangeOption>>;

    const QXGameOptionData& Current() const;

    std::unique_ptr<QXGameOptionData> m_Option;
    std::map<QXOptionDefines::GameOptionType, Chain> m_Listeners;
    ListenerId m_LastListenerId = 0;
};
