#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <string>

// The first scene's bootstrap: fixes the frame rate and screen metrics, then
// loads the named scene after a few frames.
class QXEmptyScene : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    eng::Task LoadNextScene();

    std::string m_NextSceneName;
    int m_NextSceneDelayFrameCount = 5;
    bool m_IsFirstUpdate = true;
};
