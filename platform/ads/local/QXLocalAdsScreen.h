#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace tk {
class Sprite;
}

// The local client's full-screen ad: the unit's picture over the whole screen,
// a bar of the time left and a close button. It runs for its seconds of real
// time, whatever the game's time scale, and closes by itself at the end.
class QXLocalAdsScreen : public eng::Component {
public:
    // Says whether the ad ran to its end or was closed before.
    using Closed = std::function<void(bool watched)>;

    void Describe(eng::Fields& fields) override;
    void Update() override;

    // Returns the show's number, which Cancel takes.
    int Open(const std::string& unitId, float seconds, Closed closed);
    // Ends that show, if it is still on, without its answer.
    void Cancel(int show);
    bool IsOpen() const;
    void OnClickClose() { Finish(false); }

private:
    void Finish(bool watched);

    eng::Ref<tk::Sprite> m_Picture;
    eng::Ref<tk::Sprite> m_TimeBar;
    eng::Ref<eng::Object> m_TestBadge;
    float m_Seconds = 0.0f;
    float m_Left = 0.0f;
    int m_Show = 0;
    Closed m_Closed;
};
