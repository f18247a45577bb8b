/*
 * Picks the next sound from a list and hands it to the base player, whose guards and hooks do the
 * rest. The list may be shared with the caller, so AddSound and Clear then change it for both
 * sides.
 */
#include "app/sound/player/QXSoundRandomPlayer.h"

#include "app/single/SGT.h"
#include "app/sound/QXSoundData.h"
#include "app/sound/QXSoundManager.h"

#include <chrono>
#include <random>

void QXSoundRandomPlayer::AddSound(uint32_t uid) {
    if (m_SoundIDList == nullptr) {
        m_SoundIDList = std::make_shared<SoundList>();
    }
    m_SoundIDList->push_back(uid);
}

void QXSoundRandomPlayer::Clear() {
    if (m_SoundIDList != nullptr) {
        m_SoundIDList->clear();
    }
}

void QXSoundRandomPlayer::Play() {
    if (m_SoundIDList == nullptr || m_SoundIDList->empty()) {
        return;
    }
    uint32_t uid = m_SoundIDList->front();
    if (m_SoundIDList->size() > 1) {
        // Drawing only among the other sounds keeps the draw finite when every
        // entry is the current sound; then that one plays again.
        SoundList others;
        for (uint32_t candidate : *m_SoundIDList) {
            if (candidate != GetSoundID()) {
                others.push_back(candidate);
            }
        }
        if (others.empty()) {
            uid = GetSoundID();
        } else {
            std::mt19937 random(
                static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
            // Both bounds are inclusive, hence size() - 1. Duplicates add weight: with 7, 7, 9, 4
            // listed and 9 current, 7 is drawn twice as often as 4.
            uid = others[std::uniform_int_distribution<size_t>(0, others.size() - 1)(random)];
        }
    }
    // Stored before the base guards run, so a pick they refuse still counts as the current sound
    // in the next draw.
    SetSoundID(uid);
    QXSoundPlayer::Play();
}

void QXSoundRandomPlayer::OnPlay(QXSoundData* record, float /*volume*/) {
    if (QXSoundManager* manager = Module::SGT<QXSoundManager>::Instance();
        manager != nullptr && record != nullptr) {
        manager->PlayUIOneShot(record->SoundClip, record->Volume);
    }
}
