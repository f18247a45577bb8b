#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <string>
#include <vector>

namespace eng {
class AnimationPlayer;
}

// Shows and hides a group with its own clips; a group may hide itself once
// its show clip has played (ShowEnd) or its hide clip has (HideEnd).
class QXUIShowEffect : public QXUIHudWidget {
public:
    enum class HideEvent { HideEnd = 0, ShowEnd = 1, MaxCount = 2 };

    void Describe(eng::Fields& fields) override;
    // Adds a clip player when it has none and gives it the two clips.
    void Awake() override;
    void OnEnable() override { m_IsHidePending = false; }
    void Update() override;

    void PlayShow();
    void PlayHide();
    void SetActiveImmediata(bool active);
    bool IsActive() const;
    bool IsStartHide() const { return m_IsHidePending; }

private:
    // The clip's length; 0 without a player or such a clip.
    float PlayClip(const std::string& path);

    eng::Ref<eng::AnimationPlayer> m_Animation;
    std::string m_ShowClip;
    std::string m_HideClip;
    eng::Ref<eng::Object> m_HideTarget;
    std::vector<eng::Ref<eng::Object>> m_SubHideTargetList;
    HideEvent m_HideEvent = HideEvent::HideEnd;

    bool m_IsHidePending = false;
    float m_Timer = 0.0f;
    float m_HideTime = 0.0f;
};
