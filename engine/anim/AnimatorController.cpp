/*
 * Turns JSON text into the layers of a controller, with state names resolved to indices into each
 * layer's state list. Parse walks the layers and hands each to ReadLayer, which pulls checked
 * values through one shared Reader. A failed check travels up as false, and the Reader keeps the
 * message for Parse to hand out. The result is all or nothing: a controller with a bad layer is
 * dropped.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/templates/JsonPointer.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;

// Holds the source name by reference, so that string must outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& source) : m_Source(source) {}

    // Returns false so that a caller can report and leave in one statement. Only the first message
    // is kept, since later ones may just follow from it.
    bool Fail(std::string_view pointer, std::string_view what) {
        if (m_Error.empty()) {
            m_Error = m_Source;
            m_Error += ": ";
            m_Error += pointer;
            m_Error += ": ";
            m_Error += what;
        }
        return false;
    }
    const std::string& Error() const { return m_Error; }

    // Refusing unknown keys makes a misspelt optional key an error; otherwise its default would
    // apply unnoticed. It also settles that the node is an object before the other readers look up
    // keys in it.
    bool Keys(const json& node, const std::string& at, std::initializer_list<const char*> allowed) {
        if (!node.is_object()) {
            return Fail(at, "expected a JSON object");
        }
        for (const auto& [key, value] : node.items()) {
            bool known = false;
            for (const char* a : allowed) {
                known = known || key == a;
            }
            if (!known) {
                return Fail(JsonPointer::Append(at, key), "unknown key");
            }
        }
        return true;
    }

    // A missing optional key succeeds and leaves out as it was. A required key must be present,
    // but an empty string passes.
    bool Text(const json& node, const char* key, const std::string& at, std::string& out, bool required) {
        const auto it = node.find(key);
        if (it == node.end()) {
            return !required || Fail(JsonPointer::Append(at, key), "missing");
        }
        if (!it->is_string()) {
            return Fail(JsonPointer::Append(at, key), "expected a string");
        }
        out = it->get<std::string>();
        return true;
    }

    // A missing key keeps the value already in out, such as the default speed of 1.
    bool Number(const json& node, const char* key, const std::string& at, float& out) {
        const auto it = node.find(key);
        if (it == node.end()) {
            return true;
        }
        // The negated comparison also turns down NaN. The range is checked as a double because
        // 1e39, for one, does not fit a float.
        if (!it->is_number() ||
            !(std::abs(it->get<double>()) <= static_cast<double>(std::numeric_limits<float>::max()))) {
            return Fail(JsonPointer::Append(at, key), "expected a number");
        }
        out = it->get<float>();
        return true;
    }

private:
    const std::string& m_Source;
    std::string m_Error;
};

int IndexOf(const AnimatorController::Layer& layer, std::string_view name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// States are read first because the default and the transitions refer to them by name.
bool ReadLayer(Reader& r, const json& node, const std::string& at, AnimatorController::Layer& layer) {
    if (!r.Keys(node, at, {"name", "default", "states", "transitions"}) ||
        !r.Text(node, "name", at, layer.name, false)) {
        return false;
    }
    const auto states = node.find("states");
    const std::string statesAt = JsonPointer::Append(at, "states");
    if (states == node.end() || !states->is_array() || states->empty()) {
        return r.Fail(statesAt, "expected a non-empty array of states");
    }
    for (std::size_t i = 0; i < states->size(); ++i) {
        const std::string sa = JsonPointer::Append(statesAt, i);
        AnimatorController::State s;
        if (!r.Keys((*states)[i], sa, {"name", "clip", "speed"}) ||
            !r.Text((*states)[i], "name", sa, s.name, true) ||
            !r.Text((*states)[i], "clip", sa, s.clip, false) ||
            !r.Number((*states)[i], "speed", sa, s.speed)) {
            return false;
        }
        // Lookups return the first match, so a second state of the same name could never be
        // reached. The test runs before the push, or the state would find itself.
        if (IndexOf(layer, s.name) >= 0) {
            return r.Fail(JsonPointer::Append(sa, "name"), "a state of that name is there already");
        }
        layer.states.push_back(std::move(s));
    }
    std::string def;
    if (!r.Text(node, "default", at, def, false)) {
        return false;
    }
    // Without a default the index stays 0, which is valid because the state list is not empty.
    if (!def.empty()) {
        layer.defaultState = IndexOf(layer, def);
        if (layer.defaultState < 0) {
            return r.Fail(JsonPointer::Append(at, "default"), "no such state");
        }
    }
    const auto transitions = node.find("transitions");
    if (transitions == node.end()) {
        return true;
    }
    const std::string ta = JsonPointer::Append(at, "transitions");
    if (!transitions->is_array()) {
        return r.Fail(ta, "expected an array of transitions");
    }
    for (std::size_t i = 0; i < transitions->size(); ++i) {
        const json& t = (*transitions)[i];
        const std::string at2 = JsonPointer::Append(ta, i);
        AnimatorController::Transition tr;
        std::string from;
        std::string to;
        if (!r.Keys(t, at2, {"from", "to", "trigger", "exitTime"}) || !r.Text(t, "from", at2, from, true) ||
            !r.Text(t, "to", at2, to, true) || !r.Text(t, "trigger", at2, tr.trigger, false) ||
            !r.Number(t, "exitTime", at2, tr.exitTime)) {
            return false;
        }
        // Both "any" and an unknown name give -1 here, so the next check looks at the text to tell
        // them apart. As a source, "any" is reserved and never looked up as a state.
        tr.from = from == "any" ? -1 : IndexOf(layer, from);
        tr.to = IndexOf(layer, to);
        if (from != "any" && tr.from < 0) {
            return r.Fail(JsonPointer::Append(at2, "from"), "no such state");
        }
        if (tr.to < 0) {
            return r.Fail(JsonPointer::Append(at2, "to"), "no such state");
        }
        // An empty trigger means the exit time decides, and that is measured in one particular
        // source state.
        if (tr.trigger.empty() && tr.from < 0) {
            return r.Fail(at2, "a transition from any state needs a trigger");
        }
        layer.transitions.push_back(std::move(tr));
    }
    return true;
}

} // namespace

// On failure returns null and fills error; on success error is left untouched.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              const std::string& source, std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        error = source;
        error += ": not valid JSON (";
        error += e.what();
        error += ")";
        return nullptr;
    }
    Reader r(source);
    auto controller = std::make_shared<AnimatorController>();
    // A root that is not an object gets the end iterator, and Keys then clears ok, so layers is
    // not dereferenced.
    const auto layers = root.is_object() ? root.find("layers") : root.end();
    bool ok = r.Keys(root, "/", {"layers"});
    if (ok && (layers == root.end() || !layers->is_array() || layers->empty())) {
        ok = r.Fail("/layers", "expected a non-empty array of layers");
    }
    for (std::size_t i = 0; ok && i < layers->size(); ++i) {
        controller->m_Layers.emplace_back();
        ok = ReadLayer(r, (*layers)[i], JsonPointer::Append("/layers", i), controller->m_Layers.back());
    }
    if (!ok) {
        error = r.Error();
        return nullptr;
    }
    return controller;
}

// A layer out of range gives -1 like an unknown name. StatePlayer::Play counts on this when its
// search ends with layer still -1.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) {
        return -1;
    }
    return IndexOf(m_Layers[static_cast<std::size_t>(layer)], name);
}

} // namespace eng
