#pragma once

#include "engine/scene/Scene.h"
#include "engine/task/AsyncOperation.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

class Scenes;

// An asynchronous scene load. The scene is read in the frame after the
// request; it comes in (objects made, old scene gone in single mode) at once
// then, or, while activation is held back, at the first frame after it is
// allowed again, with the progress standing at 0.9 meanwhile.
class SceneLoadOperation final : public AsyncOperation {
public:
    SceneLoadOperation(std::string name, LoadSceneMode mode);
    ~SceneLoadOperation() override;

    bool AllowActivation() const { return m_AllowActivation; }
    void SetAllowActivation(bool allow) { m_AllowActivation = allow; }
    const std::string& SceneName() const { return m_Name; }
    // True once done when the scene did not load (missing or broken file).
    bool Failed() const { return m_Failed; }

private:
    friend class Scenes;

    std::string m_Name;
    LoadSceneMode m_Mode;
    bool m_AllowActivation = true;
    bool m_Failed = false;
    std::unique_ptr<nlohmann::json> m_Data;
    std::string m_Source;
};

} // namespace eng
