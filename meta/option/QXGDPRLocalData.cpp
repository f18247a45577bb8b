/*
 * Keeps consent as 1 or 0 under one preference key, flushing after each write; an absent key reads
 * as no consent.
 */
#include "meta/option/QXGDPRLocalData.h"

#include "meta/prefs/QXPlayerPref.h"

bool QXGDPRLocalData::IsAgreed() {
    return Module::QXPlayerPref::HasKey(Key) && Module::QXPlayerPref::GetInt(Key) != 0;
}

void QXGDPRLocalData::SetAgreed(bool agreed) {
    Module::QXPlayerPref::SetInt(Key, agreed ? 1 : 0);
    Module::QXPlayerPref::Save();
}

void QXGDPRLocalData::Reset() {
    SetAgreed(false);
}
