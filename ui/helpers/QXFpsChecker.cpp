/*
 * Counts frames while summing their durations, and refreshes the label once a second has built up;
 * until then it shows 0.
 */
#include "ui/helpers/QXFpsChecker.h"

#include "engine/time/Time.h"
#include "toolkit/widgets/Label.h"

void QXFpsChecker::Start() {
    if (tk::Label* label = GetComponent<tk::Label>(); label != nullptr) {
        label->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        label->SetText(Text());
    }
}

void QXFpsChecker::Update() {
    ++m_FrameCount;
    m_Elapsed += eng::Time::DeltaTime();
    if (m_Elapsed < 1.0) {
        return;
    }
    m_Fps = m_FrameCount;
    m_FrameCount = 0;
    // Keeping the remainder stops drift: 1.01 seconds leave 0.01 for the next count.
    m_Elapsed -= 1.0;
    if (tk::Label* label = GetComponent<tk::Label>(); label != nullptr) {
        label->SetText(Text());
    }
}

std::string QXFpsChecker::Text() const {
    std::string text = "FPS : ";
    text += std::to_string(m_Fps);
    return text;
}
