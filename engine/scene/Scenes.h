#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class Object;

// Scenes are files assets/Scenes/<name>.json: {"objects": [...]} with one
// entry per root object in the object-template format. A single-mode load
// replaces every loaded scene (objects kept across scenes stay, with their
// children) and drops unused cached resources; an additive load adds one.
// A scene that is missing or broken is reported and changes nothing.
class Scenes {
public:
    using LoadedHandler = std::function<void(const Scene&, LoadSceneMode)>;

    // Done before returning: the old scene's objects get OnDisable and
    // OnDestroy, then the new ones Awake and OnEnable, and Start next frame.
    static bool Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects. The last loaded scene cannot go.
    static bool Unload(std::string_view name);

    // New objects belong to the active scene.
    static Scene ActiveScene();
    static bool SetActiveScene(const Scene& scene);
    // Invalid when no loaded scene has the name.
    static Scene GetSceneByName(std::string_view name);
    static const std::vector<Scene>& Loaded();
    static void GetRootObjects(const Scene& scene, std::vector<Object*>& out);

    // Called after each load, additive ones too. Returns an id for removal.
    static int AddLoadedHandler(LoadedHandler handler);
    static void RemoveLoadedHandler(int id);

    // Called by the frame driver.
    static void Update();
    // Back to the one empty scene the program starts with.
    static void Reset();

private:
    static bool Read(SceneLoadOperation& op);
    static bool Activate(SceneLoadOperation& op);
};

} // namespace eng
