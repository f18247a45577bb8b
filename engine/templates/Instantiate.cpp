/*
 * Builds object trees from templates and copies live ones, both through the same Build step. A
 * clone is first written out as template JSON by CloneWriter, with its references stored as
 * indexes, and that JSON is then built like a loaded template. Build creates the tree, reads the
 * fields, renames the root and commits, in that order. Failures go through Report, which logs the
 * message, hands it to the caller if asked and gives null.
 */
#include "engine/templates/Instantiate.h"

#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldWriter.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

Object* Report(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error != nullptr) {
        *error = message;
    }
    return nullptr;
}

Object* Build(const nlohmann::json& root, const std::string& source, Object* parent,
              std::vector<Object*> outside, std::string* error) {
    TemplateBuilder builder(source, std::move(outside));
    Object* object = builder.AddTree(root, "", parent);
    if (object == nullptr || !builder.ReadFields()) {
        return Report(builder.Error(), error);
    }
    // Renamed before Commit wakes the tree, so components wake under the final name. A copy of
    // "Rock(Clone)" becomes "Rock(Clone)(Clone)".
    std::string name = object->Name();
    name += "(Clone)";
    object->SetName(std::move(name));
    builder.Commit();
    return object;
}

class CloneWriter {
public:
    explicit CloneWriter(const Object& root) { Collect(root); }

    bool Write(nlohmann::json& out, std::string& error) { return WriteNode(*m_Nodes.front(), out, error); }
    std::vector<Object*>& Outside() { return m_Outside; }
    const std::vector<const Object*>& Nodes() const { return m_Nodes; }

private:
    // Parent first, then its children in order. This must match the order in which TemplateBuilder
    // adds its nodes, because {"node": n} is an index into both lists.
    void Collect(const Object& o) {
        m_Nodes.push_back(&o);
        for (const Transform* child : o.GetTransform().Children()) {
            Collect(child->GetObject());
        }
    }

    // With a root, its child A, A's child B and then a second child C, a reference to B becomes
    // {"node": 2}. An outside target gets a new entry for each reference, so two references to the
    // same object can take indexes 0 and 1.
    nlohmann::json RefTo(Object* target) {
        const auto it = std::find(m_Nodes.begin(), m_Nodes.end(), target);
        if (it != m_Nodes.end()) {
            return {{"node", static_cast<std::uint64_t>(it - m_Nodes.begin())}};
        }
        m_Outside.push_back(target);
        return {{"outside", static_cast<std::uint64_t>(m_Outside.size() - 1)}};
    }

    bool WriteNode(const Object& o, nlohmann::json& out, std::string& error) {
        const Transform& t = o.GetTransform();
        const glm::vec3& p = t.LocalPosition();
        const glm::quat& r = t.LocalRotation();
        const glm::vec3& s = t.LocalScale();
        // The rotation is written as four numbers, which the builder reads as a quaternion; three
        // would be taken as Euler degrees.
        out = {{"name", o.Name()},
               {"active", o.ActiveSelf()},
               {"tag", o.Tag()},
               {"layer", o.Layer()},
               {"position", {p.x, p.y, p.z}},
               {"rotation", {r.x, r.y, r.z, r.w}},
               {"scale", {s.x, s.y, s.z}},
               {"components", nlohmann::json::array()},
               {"children", nlohmann::json::array()}};
        for (const auto& c : o.Components()) {
            if (!c->IsAlive()) {
                continue;
            }
            const std::string type = ComponentRegistry::NameOf(*c);
            if (type.empty()) {
                error = "a component of \"";
                error += o.Name();
                error += "\" has no registered type and cannot be copied";
                return false;
            }
            FieldWriter writer([this](Object* target) { return RefTo(target); });
            c->Describe(writer);
            nlohmann::json entry = writer.Result();
            entry["type"] = type;
            entry["enabled"] = c->Enabled();
            out["components"].push_back(std::move(entry));
        }
        for (const Transform* child : t.Children()) {
            nlohmann::json node;
            if (!WriteNode(child->GetObject(), node, error)) {
                return false;
            }
            out["children"].push_back(std::move(node));
        }
        return true;
    }

    std::vector<const Object*> m_Nodes;
    std::vector<Object*> m_Outside;
};

} // namespace

// No outside objects are given, so an {"outside": n} in a template is refused as out of range.
Object* Instantiate(const ObjectTemplate& source, Object* parent, std::string* error) {
    return Build(source.Root(), source.Source(), parent, {}, error);
}

Object* Instantiate(std::string_view templatePath, Object* parent, std::string* error) {
    // Held until the call ends, since the builder keeps pointers into the template's JSON.
    const std::shared_ptr<ObjectTemplate> source = Resources::Load<ObjectTemplate>(templatePath);
    if (!source) {
        std::string message = "no object template at \"";
        message += templatePath;
        message += "\"";
        return Report(message, error);
    }
    return Instantiate(*source, parent, error);
}

Object* Clone(const Object& original, Object* parent, std::string* error) {
    // The original is written out in full before Build creates anything, so a parent inside the
    // original does not make the copy contain itself.
    CloneWriter writer(original);
    nlohmann::json root;
    std::string problem;
    if (!writer.Write(root, problem)) {
        std::string message = "cannot copy \"";
        message += original.Name();
        message += "\": ";
        message += problem;
        return Report(message, error);
    }
    std::string source = "copy of \"";
    source += original.Name();
    source += "\"";
    Object* copy = Build(root, source, parent, writer.Outside(), error);
    return copy;
}

} // namespace eng
