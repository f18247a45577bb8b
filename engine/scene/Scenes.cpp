/*
 * Loads, lists and unloads scenes, keeping the loaded list, the queue of pending loads and the
 * handlers in one static State. A load has two steps: Read finds and parses the file into the
 * operation, and Activate builds its objects and makes them part of the world. Load runs both at
 * once on a temporary operation, while LoadAsync only queues one for Update to carry through.
 * World holds the active scene's handle, so the functions here must keep it in step with the
 * loaded list.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/templates/JsonPointer.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

struct Handler {
    int id;
    Scenes::LoadedHandler call;
};

// Handle 0 is the empty scene the program starts with, so files get handles from 1. Neither
// counter is ever set back, which keeps an old handle or handler id from matching a later load or
// handler.
struct State {
    std::vector<Scene> loaded{Scene{0, ""}};
    int nextHandle = 1;
    std::deque<std::shared_ptr<SceneLoadOperation>> queue;
    std::vector<Handler> handlers;
    int nextHandler = 1;
};

State& Get() {
    static State state;
    return state;
}

// A scene name picks a file under assets/Scenes and nothing outside it.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Checked part by part, so a subfolder as in "a/b" passes and so does "a..b", while "a/../b"
    // is refused.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

void Error(std::string_view name, std::string_view what) {
    std::string text = "scene \"";
    text += name;
    text += "\": ";
    text += what;
    Log::Error(text);
}

} // namespace

bool Scenes::Read(SceneLoadOperation& op) {
    if (!IsSafeName(op.m_Name)) {
        Error(op.m_Name, "not a scene name");
        return false;
    }
    std::string file = op.m_Name;
    file += ".json";
    const std::filesystem::path path = Paths::AssetsDir() / "Scenes" / file;
    op.m_Source = path.string();
    const std::optional<std::string> text = Files::ReadAll(path);
    if (!text) {
        std::string what = "no scene file at ";
        what += op.m_Source;
        Error(op.m_Name, what);
        return false;
    }
    auto data = std::make_unique<nlohmann::json>();
    try {
        *data = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        std::string what = op.m_Source;
        what += ": not valid JSON (";
        what += e.what();
        what += ")";
        Error(op.m_Name, what);
        return false;
    }
    // The size check refuses a second key beside "objects", so a misspelled or stray one is
    // reported and not ignored.
    const bool shaped =
        data->is_object() && data->size() == 1 && data->contains("objects") && (*data)["objects"].is_array();
    if (!shaped) {
        std::string what = op.m_Source;
        what += ": a scene is {\"objects\": [...]}";
        Error(op.m_Name, what);
        return false;
    }
    op.m_Data = std::move(data);
    return true;
}

bool Scenes::Activate(SceneLoadOperation& op) {
    State& s = Get();
    World& world = World::Get();
    const int handle = s.nextHandle++;
    const int active = world.ActiveScene();
    // Build everything first, so that a broken scene leaves the world as it was.
    TemplateBuilder builder(op.m_Source);
    // New objects belong to the active scene, so the new handle has to be active while they are
    // built and the former one put back afterwards, as an additive load leaves the active scene
    // alone.
    world.SetActiveScene(handle);
    const nlohmann::json& objects = (*op.m_Data)["objects"];
    bool ok = true;
    for (std::size_t i = 0; ok && i < objects.size(); ++i) {
        ok = builder.AddTree(objects[i], JsonPointer::Append("/objects", i), nullptr) != nullptr;
    }
    ok = ok && builder.ReadFields();
    world.SetActiveScene(active);
    if (!ok) {
        Error(op.m_Name, builder.Error());
        return false;
    }
    if (op.m_Mode == LoadSceneMode::Single) {
        // The list is emptied first and the loop runs over its own copy, so Loaded() names no
        // scene that is being torn down.
        const std::vector<Scene> old = std::exchange(s.loaded, {});
        for (const Scene& scene : old) {
            world.DestroySceneObjects(scene.handle);
        }
        Resources::UnloadUnused();
        world.SetActiveScene(handle);
    }
    const Scene scene{handle, op.m_Name};
    // Listed before Commit, so that Awake code asking for the scene finds it.
    s.loaded.push_back(scene);
    Time::MarkSceneLoaded();
    builder.Commit();
    // A copy, as a handler may add or remove handlers; one removed during the loop is still called
    // this time.
    const std::vector<Handler> handlers = s.handlers;
    for (const Handler& h : handlers) {
        h.call(scene, op.m_Mode);
    }
    return true;
}

// The operation never enters the queue, so this load overtakes pending asynchronous ones.
bool Scenes::Load(std::string_view name, LoadSceneMode mode) {
    SceneLoadOperation op{std::string(name), mode};
    return Read(op) && Activate(op);
}

std::shared_ptr<SceneLoadOperation> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    Get().queue.push_back(op);
    return op;
}

void Scenes::Update() {
    State& s = Get();
    // Loads come in in the order asked for; one held back holds back those after it.
    while (!s.queue.empty()) {
        std::shared_ptr<SceneLoadOperation> op = s.queue.front();
        // Reads once: a held-back operation keeps its m_Data, so later frames go straight to the
        // activation test.
        if (!op->m_Data && !op->m_Failed) {
            if (!Read(*op)) {
                op->m_Failed = true;
            } else {
                op->SetProgress(0.9f);
            }
        }
        if (!op->m_Failed) {
            if (!op->m_AllowActivation) {
                return;
            }
            op->m_Failed = !Activate(*op);
        }
        // Failed loads end here too, so waiting tasks go on and must check Failed().
        op->m_Data.reset();
        op->MarkDone();
        s.queue.pop_front();
    }
}

bool Scenes::Unload(std::string_view name) {
    State& s = Get();
    const auto it =
        std::find_if(s.loaded.begin(), s.loaded.end(), [&](const Scene& sc) { return sc.name == name; });
    if (it == s.loaded.end() || s.loaded.size() == 1) {
        return false;
    }
    const int handle = it->handle;
    s.loaded.erase(it);
    World::Get().DestroySceneObjects(handle);
    if (World::Get().ActiveScene() == handle) {
        World::Get().SetActiveScene(s.loaded.front().handle);
    }
    return true;
}

Scene Scenes::ActiveScene() {
    const int handle = World::Get().ActiveScene();
    for (const Scene& scene : Get().loaded) {
        if (scene.handle == handle) {
            return scene;
        }
    }
    return Scene{};
}

bool Scenes::SetActiveScene(const Scene& scene) {
    const auto& loaded = Get().loaded;
    // Compares handles alone, so an invalid Scene, with handle -1, is refused.
    if (std::find(loaded.begin(), loaded.end(), scene) == loaded.end()) {
        return false;
    }
    World::Get().SetActiveScene(scene.handle);
    return true;
}

Scene Scenes::GetSceneByName(std::string_view name) {
    for (const Scene& scene : Get().loaded) {
        if (scene.name == name) {
            return scene;
        }
    }
    return Scene{};
}

// Hands out the live list: a later load or unload changes it and can invalidate references into
// it.
const std::vector<Scene>& Scenes::Loaded() {
    return Get().loaded;
}

void Scenes::GetRootObjects(const Scene& scene, std::vector<Object*>& out) {
    World::Get().CollectSceneRoots(scene.handle, out);
}

int Scenes::AddLoadedHandler(LoadedHandler handler) {
    State& s = Get();
    s.handlers.push_back({s.nextHandler, std::move(handler)});
    return s.nextHandler++;
}

void Scenes::RemoveLoadedHandler(int id) {
    std::erase_if(Get().handlers, [id](const Handler& h) { return h.id == id; });
}

void Scenes::Reset() {
    State& s = Get();
    s.loaded = {Scene{0, ""}};
    s.queue.clear();
    s.handlers.clear();
    World::Get().SetActiveScene(0);
}

} // namespace eng
