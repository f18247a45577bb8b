#pragma once

#include "engine/core/Component.h"

#include <string>

// Shows how many frames ran in the last whole second, as "FPS : 60", in red
// on the label of its object.
class QXFpsChecker : public eng::Component {
public:
    void Start() override;
    void Update() override;

    int FramesPerSecond() const { return m_Fps; }
    std::string Text() const;

private:
    int m_Fps = 0;
    int m_FrameCount = 0;
    double m_Elapsed = 0.0;
};
