#pragma once

#include "engine/core/Component.h"
#include "toolkit/input/EventHandler.h"

#include <cstdint>
#include <string>

class QXSoundData;

// An interface element's sound: one record of the sound table, played once
// on the element's trigger through the sound manager's flat source.
class QXUISound : public eng::Component, public tk::EventHandler {
public:
    enum class Trigger {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4,
        Custom = 5,
        OnEnable = 6,
        OnDisable = 7,
        MaxCount = 8
    };

    void Describe(eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnClick() override;

    uint32_t GetSoundID() const { return m_SoundID; }
    // The record already found stays.
    void SetSoundID(uint32_t uid) { m_SoundID = uid; }

    // At most once a frame.
    void Play();
    void PlayNow();
    // Looks the record up until the sound table knows it.
    void LoadSoundData();
    bool CanPlay() const { return Enabled(); }

    // The UID as decimal text, set in the template.
    std::string SaveSoundID = "0";
    Trigger trigger = Trigger::OnClick;

private:
    uint32_t m_SoundID = 0;
    QXSoundData* m_SoundData = nullptr;
    int m_LastPlayFrame = -1;
    bool m_IsOver = false;
};
