/*
 * Turns template JSON into live objects in two passes within one World build. AddTree creates the
 * objects with their transforms and components, and ReadFields then fills in the component fields,
 * so a reference can name an object that comes later in the JSON. Commit closes the build and
 * wakes the trees. The first error is kept, which makes later AddTree and ReadFields calls fail,
 * and Abandon destroys what was built. Pending components point into the JSON given to AddTree, so
 * it must stay alive until ReadFields returns.
 */
#include "engine/templates/TemplateBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/JsonPointer.h"
#include "engine/templates/TemplateRefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

// Resolves {"ref": path} against the tree of the holder, {"node": n} against
// the build's pre-order node list, {"outside": n} against the given objects.
class TemplateBuilder::Refs final : public TemplateRefs {
public:
    explicit Refs(const TemplateBuilder& builder) : m_Builder(builder) {}

    // True with a null target means the reference is meant to be empty; false means the value
    // could not be resolved and `error` is set.
    bool Resolve(const nlohmann::json& value, Object& holder, Object*& target, std::string& error) override {
        target = nullptr;
        if (value.is_null()) {
            return true;
        }
        // Exactly one key, so that a value cannot give both a path and an index.
        if (!value.is_object() || value.size() != 1) {
            error = "expected null or {\"ref\": \"path\"}";
            return false;
        }
        const auto first = value.begin();
        const std::string& key = first.key();
        const nlohmann::json& item = first.value();
        if (key == "ref" && item.is_string()) {
            return ByPath(item.get<std::string>(), holder, target, error);
        }
        // A negative index such as {"node": -1} is not unsigned, so it gets the general message
        // below. With 4 nodes, {"node": 4} passes here and is reported as out of range.
        if ((key == "node" || key == "outside") && item.is_number_unsigned()) {
            const auto index = item.get<std::uint64_t>();
            if (key == "node" && index < m_Builder.m_Nodes.size()) {
                target = m_Builder.m_Nodes[index].object;
                return true;
            }
            if (key == "outside" && index < m_Builder.m_Outside.size()) {
                target = m_Builder.m_Outside[index];
                if (target == nullptr) {
                    error = "the outside object is gone";
                    return false;
                }
                return true;
            }
            error = "reference index out of range";
            return false;
        }
        error = "expected null or {\"ref\": \"path\"}";
        return false;
    }

private:
    bool ByPath(const std::string& path, Object& holder, Object*& target, std::string& error) const {
        Object* start = &holder;
        std::string_view rest = path;
        if (rest.starts_with('/')) {
            const auto it = std::find_if(m_Builder.m_Nodes.begin(), m_Builder.m_Nodes.end(),
                                         [&](const Node& n) { return n.object == &holder; });
            // The root was recorded for each node by Build. Climbing parents instead could go past
            // the template's root into the object it was placed under.
            start = it != m_Builder.m_Nodes.end() ? it->root : &holder;
            rest.remove_prefix(1);
        }
        const Transform* found = start->GetTransform().Find(rest);
        // A path like ".." can lead out of the tree to an object that was there before, so the
        // result must also be one of this build's nodes.
        if (found == nullptr || !IsInBuild(found->GetObject())) {
            error = "no object at the path \"";
            error += path;
            error += "\" in this template";
            return false;
        }
        target = &found->GetObject();
        return true;
    }

    bool IsInBuild(const Object& o) const {
        return std::any_of(m_Builder.m_Nodes.begin(), m_Builder.m_Nodes.end(),
                           [&](const Node& n) { return n.object == &o; });
    }

    const TemplateBuilder& m_Builder;
};

TemplateBuilder::TemplateBuilder(std::string source, std::vector<Object*> outside)
    : m_Source(std::move(source)), m_Outside(std::move(outside)) {}

// A builder dropped without Commit takes its objects with it. After Commit the build is no longer
// open, and they stay.
TemplateBuilder::~TemplateBuilder() {
    if (m_Open) {
        Abandon();
    }
}

// Keeps only the first problem, in the form "menu.json: /children/1/layer: expected a layer number
// 0 to 31". It returns false so that a caller can report and clear its own flag in one statement.
bool TemplateBuilder::Fail(std::string_view pointer, std::string_view what) {
    if (m_Error.empty()) {
        m_Error = m_Source;
        m_Error += ": ";
        m_Error += pointer.empty() ? std::string_view("/") : pointer;
        m_Error += ": ";
        m_Error += what;
    }
    return false;
}

Object* TemplateBuilder::AddTree(const nlohmann::json& node, std::string_view pointer, Object* parent) {
    if (!m_Error.empty()) {
        return nullptr;
    }
    // Trees added one after another share a single build, opened by the first.
    if (!m_Open) {
        World::Get().BeginBuild();
        m_Open = true;
    }
    Object* root = Build(node, std::string(pointer), parent, 0, nullptr);
    // Drops every tree added so far, not just this one.
    if (root == nullptr) {
        Abandon();
    }
    return root;
}

namespace {

bool ReadFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const double d = value.get<double>();
    // Converting a double beyond float's range is undefined, so 1e39 is refused here. Written as a
    // negated <= so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Two numbers give z = 0, so [3, 4] becomes (3, 4, 0). On failure `out` may already hold the first
// numbers.
bool ReadVec3(const nlohmann::json& value, glm::vec3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) {
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!ReadFloat(value[i], out[static_cast<glm::length_t>(i)])) {
            return false;
        }
    }
    if (value.size() == 2) {
        out.z = 0.0f;
    }
    return true;
}

// Euler degrees, or an exact quaternion as cloning writes it.
bool ReadRotation(const nlohmann::json& value, glm::quat& out) {
    glm::vec3 euler(0.0f);
    // The length of the array decides the form: ReadVec3 takes two or three numbers as Euler
    // degrees, and refuses four, which are then tried as a quaternion.
    if (ReadVec3(value, euler)) {
        out = glm::quat(glm::radians(euler));
        return true;
    }
    if (!value.is_array() || value.size() != 4) {
        return false;
    }
    float q[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ReadFloat(value[i], q[i])) {
            return false;
        }
    }
    // The JSON order is x, y, z, w, but this constructor takes w first.
    out = glm::quat(q[3], q[0], q[1], q[2]);
    const float length = glm::length(out);
    // Allows for rounding but not for a wrong value: [0, 0, 0, 0.9] is scaled to length 1, while
    // [0, 0, 0, 2] is refused. A zero length is refused as well, before the division.
    if (!(length > 0.5f && length < 1.5f)) {
        return false;
    }
    out /= length;
    return true;
}

} // namespace

// Creates one object and then, by recursion, its children. `root` is null only for the top of a
// tree and is passed down unchanged after that. A null result means Fail was called; cleaning up
// is left to AddTree.
Object* TemplateBuilder::Build(const nlohmann::json& node, const std::string& pointer, Object* parent,
                               int depth, Object* root) {
    if (!node.is_object()) {
        Fail(pointer, "an object must be a JSON object");
        return nullptr;
    }
    // The top object has depth 0, so kMaxDepth + 1 levels are accepted. This bounds the recursion.
    if (depth > kMaxDepth) {
        Fail(pointer, "objects nested too deep");
        return nullptr;
    }
    static constexpr std::string_view kKeys[] = {"name",     "active", "tag",        "layer",   "position",
                                                 "rotation", "scale",  "components", "children"};
    // Checked before the object is created, so a misspelt key such as "postion" is an error and
    // not a silent default.
    for (const auto& [key, value] : node.items()) {
        if (std::find(std::begin(kKeys), std::end(kKeys), std::string_view(key)) == std::end(kKeys)) {
            Fail(JsonPointer::Append(pointer, key), "unknown key");
            return nullptr;
        }
    }
    const auto text = [&](const char* key, std::string fallback, bool& ok) {
        const auto it = node.find(key);
        if (it == node.end()) {
            return fallback;
        }
        if (!it->is_string()) {
            ok = Fail(JsonPointer::Append(pointer, key), "expected a string");
            return fallback;
        }
        return it->get<std::string>();
    };
    // Starts true and is only ever cleared, so one test covers both strings. Neither has led to an
    // object yet when it fails.
    bool ok = true;
    std::string name = text("name", "Object", ok);
    std::string tag = text("tag", "Untagged", ok);
    if (!ok) {
        return nullptr;
    }
    Object* object = World::Get().CreateObject(name, parent);
    if (root == nullptr) {
        root = object;
        // Recorded at once, so that Abandon can find the object if a later key of this same node
        // is wrong. Children are not listed, only tops of trees.
        m_Roots.push_back(object);
    }
    // Added before the children are built, which makes the list pre-order: the index in {"node":
    // n} relies on it.
    m_Nodes.push_back({object, root});
    object->SetTag(std::move(tag));
    Transform& t = object->GetTransform();
    if (const auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) {
            Fail(JsonPointer::Append(pointer, "active"), "expected true or false");
            return nullptr;
        }
        object->SetActive(it->get<bool>());
    }
    if (const auto it = node.find("layer"); it != node.end()) {
        // 3.0 is refused because it is stored as a floating-point number. The range is tested at
        // 64 bits, before the value is narrowed to int.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31) {
            Fail(JsonPointer::Append(pointer, "layer"), "expected a layer number 0 to 31");
            return nullptr;
        }
        object->SetLayer(it->get<int>());
    }
    glm::vec3 v(0.0f);
    if (const auto it = node.find("position"); it != node.end()) {
        if (!ReadVec3(*it, v)) {
            Fail(JsonPointer::Append(pointer, "position"), "expected an array of 2 or 3 numbers");
            return nullptr;
        }
        t.SetLocalPosition(v);
    }
    if (const auto it = node.find("rotation"); it != node.end()) {
        glm::quat q;
        if (!ReadRotation(*it, q)) {
            Fail(JsonPointer::Append(pointer, "rotation"),
                 "expected Euler degrees [x, y, z] or a unit quaternion [x, y, z, w]");
            return nullptr;
        }
        t.SetLocalRotation(q);
    }
    if (const auto it = node.find("scale"); it != node.end()) {
        v = glm::vec3(1.0f);
        if (!ReadVec3(*it, v)) {
            Fail(JsonPointer::Append(pointer, "scale"), "expected an array of 2 or 3 numbers");
            return nullptr;
        }
        // ReadVec3 fills a missing z with 0, which would flatten the object, so [2, 3] is turned
        // into (2, 3, 1).
        if (it->size() == 2) {
            v.z = 1.0f;
        }
        t.SetLocalScale(v);
    }
    if (const auto it = node.find("components"); it != node.end()) {
        const std::string at = JsonPointer::Append(pointer, "components");
        if (!it->is_array()) {
            Fail(at, "expected an array of components");
            return nullptr;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& c = (*it)[i];
            const std::string cp = JsonPointer::Append(at, i);
            // The end iterator stands in when the entry is not an object; the test below checks
            // for that first and never reads through it.
            const auto type = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || type == c.end() || !type->is_string()) {
                Fail(cp, "a component needs a \"type\" string");
                return nullptr;
            }
            std::unique_ptr<Component> component = ComponentRegistry::Create(type->get<std::string>());
            if (!component) {
                std::string what = "unknown component type \"";
                what += type->get<std::string>();
                what += "\"";
                Fail(JsonPointer::Append(cp, "type"), what);
                return nullptr;
            }
            if (const auto en = c.find("enabled"); en != c.end()) {
                if (!en->is_boolean()) {
                    Fail(JsonPointer::Append(cp, "enabled"), "expected true or false");
                    return nullptr;
                }
                component->SetEnabled(en->get<bool>());
            }
            // The fields wait for ReadFields, since their references may name objects not built
            // yet. The entry keeps its JSON pointer for error messages.
            m_Components.push_back({object->AddComponent(std::move(component)), &c, cp});
        }
    }
    if (const auto it = node.find("children"); it != node.end()) {
        const std::string at = JsonPointer::Append(pointer, "children");
        if (!it->is_array()) {
            Fail(at, "expected an array of objects");
            return nullptr;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (Build((*it)[i], JsonPointer::Append(at, i), object, depth + 1, root) == nullptr) {
                return nullptr;
            }
        }
    }
    return object;
}

// Must follow the last AddTree and come before Commit, which clears the pending components. A
// failure in one component abandons all the trees.
bool TemplateBuilder::ReadFields() {
    if (!m_Error.empty()) {
        return false;
    }
    Refs refs(*this);
    // Build has already read these two keys, so no field takes them and they must not count as
    // unknown.
    static const std::vector<std::string_view> kReserved = {"type", "enabled"};
    for (const PendingComponent& p : m_Components) {
        FieldReader reader(*p.json, p.pointer, p.component->GetObject(), refs);
        p.component->Describe(reader);
        // Comes after Describe, because only then is it known which keys the fields took.
        reader.CheckAllUsed(kReserved);
        if (reader.Failed()) {
            // The reader's message starts with the pointer already.
            m_Error = m_Source;
            m_Error += ": ";
            m_Error += reader.Error();
            Abandon();
            return false;
        }
    }
    return true;
}

void TemplateBuilder::Commit() {
    if (!m_Open) {
        return;
    }
    // Cleared first, so that a second Commit does nothing and the destructor leaves the objects
    // alone.
    m_Open = false;
    World& world = World::Get();
    // Leave build mode once, then wake every tree in order.
    std::vector<Ref<Object>> roots(m_Roots.begin(), m_Roots.end());
    world.EndBuild();
    for (const Ref<Object>& root : roots) {
        // Waking one tree may destroy another root, so each reference is tested just before its
        // turn.
        if (root) {
            world.WakeTree(*root);
        }
    }
    m_Components.clear();
}

// Destroys the trees while the build is still open, then closes it, so none of them is ever woken.
// The lists are emptied because their pointers no longer lead to live objects; the error is kept
// for the caller.
void TemplateBuilder::Abandon() {
    World& world = World::Get();
    for (Object* root : m_Roots) {
        world.DestroyNow(*root);
    }
    m_Roots.clear();
    m_Nodes.clear();
    m_Components.clear();
    if (m_Open) {
        m_Open = false;
        world.EndBuild();
    }
}

} // namespace eng
