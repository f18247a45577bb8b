#pragma once

#include "meta/option/QXAppEvaluateOptionData.h"
#include "meta/option/QXGraphicOptionData.h"
#include "meta/option/QXPushOptionData.h"
#include "meta/option/QXSoundOptionData.h"

#include <memory>
#include <string>
#include <string_view>

// The player's four option records and their place in the preference store:
// one key per record, the shared key, the record's type name and its version
// run together, so a new version of a record starts from its defaults.
class QXGameOptionData {
public:
    static constexpr std::string_view ms_Key = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3";

    template <typename T> static std::string KeyOf() {
        std::string key(ms_Key);
        key += T::TypeName;
        key += T::Version;
        return key;
    }

    // A record whose key is missing, or whose text is not a record, takes its
    // defaults, and then the whole set is written back. A stored empty text is
    // a record of zeros and is left as it is.
    static std::unique_ptr<QXGameOptionData> LoadOption();
    // Nothing for no set; else all four records, then one flush.
    static void SaveOption(const QXGameOptionData* set);
    static void ClearSaveOption();
    static bool IsExistOptionData(std::string_view key);

    QXSoundOptionData m_SoundOption;
    QXGraphicOptionData m_GraphicOption;
    QXPushOptionData m_PushOption;
    QXAppEvaluateOptionData m_AppEvaluateOption;
};
