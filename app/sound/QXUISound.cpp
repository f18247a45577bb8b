/*
 * Turns the events of an interface element into one-shot sounds. OnEnable reads the UID from its
 * text and looks up the record; the handlers then compare their event with the one chosen trigger
 * and go through Play, which ends at the sound manager.
 */
#include "app/sound/QXUISound.h"

#include "app/single/SGT.h"
#include "app/sound/QXSoundData.h"
#include "app/sound/QXSoundManager.h"
#include "app/sound/player/QXSoundPlayer.h"
#include "app/time/QXTime.h"
#include "engine/templates/Fields.h"

#include <charconv>

void QXUISound::Describe(eng::Fields& fields) {
    fields("SaveSoundID", SaveSoundID);
    fields("trigger", trigger);
}

void QXUISound::OnEnable() {
    // An id given through SetSoundID before this point wins over the text.
    if (m_SoundID == 0) {
        // A malformed id leaves the element silent.
        uint32_t uid = 0;
        const char* end = SaveSoundID.data() + SaveSoundID.size();
        const auto [at, error] = std::from_chars(SaveSoundID.data(), end, uid);
        // The whole text has to be a number: "12" gives 12, while "12a" stops early and gives 0.
        m_SoundID = error == std::errc() && at == end ? uid : 0;
        LoadSoundData();
    }
    if (trigger == Trigger::OnEnable) {
        Play();
    }
}

void QXUISound::OnDisable() {
    if (trigger == Trigger::OnDisable) {
        Play();
    }
}

void QXUISound::OnHover(bool over) {
    if (trigger == Trigger::OnMouseOver) {
        if (over == m_IsOver) {
            return;
        }
        m_IsOver = over;
    }
    if (CanPlay() &&
        ((trigger == Trigger::OnMouseOver && over) || (trigger == Trigger::OnMouseOut && !over))) {
        Play();
    }
}

void QXUISound::OnPress(bool down) {
    if (trigger == Trigger::OnPress) {
        if (down == m_IsOver) {
            return;
        }
        // Here m_IsOver holds the pressed state, so a repeated press without a release stays
        // silent.
        m_IsOver = down;
    }
    if (CanPlay() && ((trigger == Trigger::OnPress && down) || (trigger == Trigger::OnRelease && !down))) {
        Play();
    }
}

void QXUISound::OnClick() {
    if (CanPlay() && trigger == Trigger::OnClick) {
        Play();
    }
}

void QXUISound::Play() {
    const int frame = QXTime::GetFrameCount();
    if (m_LastPlayFrame == frame) {
        return;
    }
    PlayNow();
    // The field starts at -1, which no frame count matches, so the first call gets through.
    m_LastPlayFrame = frame;
}

void QXUISound::PlayNow() {
    LoadSoundData();
    QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance();
    if (m_SoundData != nullptr && manager != nullptr) {
        manager->PlayUIOneShot(m_SoundData->SoundClip, m_SoundData->Volume);
    }
}

void QXUISound::LoadSoundData() {
    if (m_SoundData == nullptr) {
        m_SoundData = QXSoundPlayer::FindSoundData(m_SoundID);
    }
}
