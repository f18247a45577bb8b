#include "meta/option/QXTermsLocalData.h"

#include "meta/prefs/QXPlayerPref.h"

std::string QXTermsLocalData::Key() {
    std::string key = KeyName;
    key += '_';
    key += Version;
    return key;
}

bool QXTermsLocalData::Load() {
    m_Agreed = Module::QXPlayerPref::GetInt(Key(), 0) == 1;
    return true;
}

bool QXTermsLocalData::Save() const {
    Module::QXPlayerPref::SetInt(Key(), m_Agreed ? 1 : 0);
    Module::QXPlayerPref::Save();
    return true;
}
