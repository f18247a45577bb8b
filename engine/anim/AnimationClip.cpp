/*
 * Reads an animation clip from JSON and maps running time to a place in it. Parse walks the root
 * object's keys and hands each track to ReadTrack, which turns its keys into one curve per number
 * component or into a list of timed steps. A Reader goes along to keep the error text, and the
 * first mistake discards the whole clip, so callers get a complete clip or null. The length, if
 * not given, and the event order are settled after all keys are read.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/templates/JsonPointer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;

// Carries the source name for messages and the one error that Parse hands back.
struct Reader {
    std::string source;
    std::string error;

    // Keeps only the first error, as "source: pointer: what". It returns false every time, so
    // callers can write `return r.Fail(...)` or `ok = test || r.Fail(...)`.
    bool Fail(std::string_view pointer, std::string_view what) {
        if (error.empty()) {
            error = source;
            error += ": ";
            error += pointer;
            error += ": ";
            error += what;
        }
        return false;
    }
};

bool ToFloat(const json& v, float& out) {
    if (!v.is_number()) {
        return false;
    }
    const double d = v.get<double>();
    // The range is checked before the cast, as converting a double beyond float's range is
    // undefined: 1e39 is refused. The negated test also turns away NaN, which fails every
    // comparison.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// `count` numbers: a bare number when count is 1, else an array.
bool ToFloats(const json& v, std::size_t count, float* out) {
    // For a count of 1 both 0.5 and [0.5] are accepted, the latter by the array branch. After a
    // failure `out` may be partly filled.
    if (count == 1 && v.is_number()) {
        return ToFloat(v, out[0]);
    }
    if (!v.is_array() || v.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!ToFloat(v[i], out[i])) {
            return false;
        }
    }
    return true;
}

// How many numbers a key holds. 0 marks the step properties, for which ReadTrack builds no curves
// and allows no tangents; the default covers position, rotation and scale.
std::size_t ComponentsOf(AnimProperty p) {
    switch (p) {
    case AnimProperty::Alpha:
        return 1;
    case AnimProperty::Color:
        return 4;
    case AnimProperty::Sprite:
    case AnimProperty::Active:
        return 0;
    default:
        return 3;
    }
}

bool PropertyOf(const std::string& name, AnimProperty& out) {
    // Indexed by the value of AnimProperty and read up to MaxCount, so a new property needs its
    // name here at the same position.
    static const char* const kNames[] = {"position", "rotation", "scale", "alpha",
                                         "color",    "sprite",   "active"};
    for (int i = 0; i < static_cast<int>(AnimProperty::MaxCount); ++i) {
        if (name == kNames[i]) {
            out = static_cast<AnimProperty>(i);
            return true;
        }
    }
    return false;
}

// Fills `track` in place and may leave it half-filled on failure, which does no harm as Parse then
// drops the clip.
bool ReadTrack(Reader& r, const json& node, const std::string& at, AnimationTrack& track) {
    if (!node.is_object()) {
        return r.Fail(at, "a track must be a JSON object");
    }
    // Unknown keys are errors, so a misspelt "path" is reported instead of quietly animating the
    // object itself.
    for (const auto& [key, value] : node.items()) {
        if (key != "path" && key != "property" && key != "keys") {
            return r.Fail(JsonPointer::Append(at, key), "unknown key");
        }
    }
    if (const auto it = node.find("path"); it != node.end()) {
        if (!it->is_string()) {
            return r.Fail(JsonPointer::Append(at, "path"), "expected a string");
        }
        track.path = it->get<std::string>();
    }
    const auto prop = node.find("property");
    if (prop == node.end() || !prop->is_string() || !PropertyOf(prop->get<std::string>(), track.property)) {
        return r.Fail(JsonPointer::Append(at, "property"),
                      "expected one of position, rotation, scale, alpha, color, sprite, active");
    }
    const auto keys = node.find("keys");
    const std::string keysAt = JsonPointer::Append(at, "keys");
    if (keys == node.end() || !keys->is_array() || keys->empty()) {
        return r.Fail(keysAt, "expected a non-empty array of keys");
    }
    // The curves share their key times, one list per component: a position track gets three. hasIn
    // and hasOut hold one entry per key, since a key gives its tangents for all components
    // together.
    const std::size_t n = ComponentsOf(track.property);
    std::vector<std::vector<Keyframe>> curves(n);
    std::vector<bool> hasIn;
    std::vector<bool> hasOut;
    float last = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const json& key = (*keys)[i];
        const std::string keyAt = JsonPointer::Append(keysAt, i);
        float t = 0.0f;
        // The order of the tests matters: operator[] on a const json needs the key to exist, so
        // contains comes first.
        if (!key.is_object() || !key.contains("t") || !ToFloat(key["t"], t) || t < 0.0f) {
            return r.Fail(keyAt, "a key needs a time \"t\" of 0 or more");
        }
        // Equal times pass and make a jump: with values 0 and 5 both at second 1, the curve heads
        // for 0 before it and continues from 5.
        if (t < last) {
            return r.Fail(JsonPointer::Append(keyAt, "t"), "keys must be in time order");
        }
        last = t;
        for (const auto& [name, value] : key.items()) {
            const bool tangent = name == "in" || name == "out";
            if (name != "t" && name != "v" && !(tangent && n > 0)) {
                return r.Fail(JsonPointer::Append(keyAt, name), "unknown key");
            }
        }
        const auto v = key.find("v");
        if (v == key.end()) {
            return r.Fail(keyAt, "a key needs a value \"v\"");
        }
        if (track.property == AnimProperty::Sprite) {
            if (!v->is_string()) {
                return r.Fail(JsonPointer::Append(keyAt, "v"), "expected a sprite name");
            }
            track.sprites.emplace_back(t, v->get<std::string>());
            continue;
        }
        if (track.property == AnimProperty::Active) {
            if (!v->is_boolean()) {
                return r.Fail(JsonPointer::Append(keyAt, "v"), "expected true or false");
            }
            track.flags.emplace_back(t, v->get<bool>());
            continue;
        }
        // Tangents that are not given start at 0; the loop after the keys replaces them where a
        // neighbour allows it.
        float values[4] = {};
        float in[4] = {};
        float out[4] = {};
        std::string what = "expected a number";
        if (n > 1) {
            what = "expected an array of ";
            what += std::to_string(n);
            what += " numbers";
        }
        if (!ToFloats(*v, n, values)) {
            return r.Fail(JsonPointer::Append(keyAt, "v"), what);
        }
        const bool keyIn = key.contains("in");
        const bool keyOut = key.contains("out");
        if (keyIn && !ToFloats(key["in"], n, in)) {
            return r.Fail(JsonPointer::Append(keyAt, "in"), what);
        }
        if (keyOut && !ToFloats(key["out"], n, out)) {
            return r.Fail(JsonPointer::Append(keyAt, "out"), what);
        }
        hasIn.push_back(keyIn);
        hasOut.push_back(keyOut);
        for (std::size_t c = 0; c < n; ++c) {
            curves[c].push_back(Keyframe{t, values[c], in[c], out[c]});
        }
    }
    // Needs all keys, because an out tangent looks at the next one. Keys of 0 at second 0 and 10
    // at second 2 give both facing tangents a slope of 5, which makes the Hermite segment a
    // straight line. End keys and keys that share a time have no slope on that side and keep 0,
    // which also avoids dividing by zero.
    for (auto& keysOf : curves) {
        for (std::size_t i = 0; i < keysOf.size(); ++i) {
            // Without given tangents a key leans towards its neighbours: straight segments.
            if (!hasIn[i] && i > 0 && keysOf[i].time > keysOf[i - 1].time) {
                keysOf[i].inTangent =
                    (keysOf[i].value - keysOf[i - 1].value) / (keysOf[i].time - keysOf[i - 1].time);
            }
            if (!hasOut[i] && i + 1 < keysOf.size() && keysOf[i + 1].time > keysOf[i].time) {
                keysOf[i].outTangent =
                    (keysOf[i + 1].value - keysOf[i].value) / (keysOf[i + 1].time - keysOf[i].time);
            }
        }
        track.curves.emplace_back(std::move(keysOf));
    }
    return true;
}

bool WrapOf(const json& v, WrapMode& out) {
    // In the order of WrapMode, whose value is the index; the comparison is case-sensitive.
    static const char* const kNames[] = {"Once", "Loop", "PingPong", "ClampForever"};
    if (!v.is_string()) {
        return false;
    }
    for (int i = 0; i < static_cast<int>(WrapMode::MaxCount); ++i) {
        if (v.get<std::string>() == kNames[i]) {
            out = static_cast<WrapMode>(i);
            return true;
        }
    }
    return false;
}

} // namespace

// Returns null and fills `error` on failure; on success `error` is left as it was. A "name" in the
// JSON replaces fallbackName.
std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, const std::string& source,
                                                    std::string fallbackName, std::string& error) {
    Reader r{source, {}};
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
    auto clip = std::make_shared<AnimationClip>();
    clip->m_Name = std::move(fallbackName);
    // ok turns false only by way of Fail, here and in the branches below, so r.error is filled
    // whenever the clip is refused.
    bool ok = root.is_object() || r.Fail("/", "a clip must be a JSON object");
    bool hasLength = false;
    if (ok) {
        for (const auto& [key, value] : root.items()) {
            const std::string at = JsonPointer::Append("", key);
            if (key == "name") {
                ok = value.is_string() || r.Fail(at, "expected a string");
                if (ok) {
                    clip->m_Name = value.get<std::string>();
                }
            } else if (key == "length") {
                ok = (ToFloat(value, clip->m_Length) && clip->m_Length >= 0.0f) ||
                     r.Fail(at, "expected a length of 0 or more seconds");
                // Remembers that a length was given, so an explicit 0 stays 0 and is not replaced
                // by the last key's time.
                hasLength = true;
            } else if (key == "wrap") {
                ok = WrapOf(value, clip->m_Wrap) ||
                     r.Fail(at, "expected Once, Loop, PingPong or ClampForever");
            } else if (key == "tracks") {
                ok = value.is_array() || r.Fail(at, "expected an array of tracks");
                for (std::size_t i = 0; ok && i < value.size(); ++i) {
                    clip->m_Tracks.emplace_back();
                    ok = ReadTrack(r, value[i], JsonPointer::Append(at, i), clip->m_Tracks.back());
                }
            } else if (key == "events") {
                ok = value.is_array() || r.Fail(at, "expected an array of events");
                for (std::size_t i = 0; ok && i < value.size(); ++i) {
                    const json& e = value[i];
                    AnimationEvent event;
                    // With a size of 2 and both names present, an event can hold nothing else. The
                    // tests before each lookup make sure that the key exists.
                    ok = (e.is_object() && e.size() == 2 && e.contains("t") && ToFloat(e["t"], event.time) &&
                          event.time >= 0.0f && e.contains("function") && e["function"].is_string()) ||
                         r.Fail(JsonPointer::Append(at, i),
                                "an event is {\"t\": seconds, \"function\": name}");
                    if (ok) {
                        event.function = e["function"].get<std::string>();
                        clip->m_Events.push_back(std::move(event));
                    }
                }
            } else {
                ok = r.Fail(at, "unknown key");
            }
            if (!ok) {
                break;
            }
        }
    }
    if (!ok) {
        error = r.error;
        return nullptr;
    }
    // Without a given length the clip ends at its latest key: an alpha track up to 0.5 and a
    // sprite track up to 0.8 give 0.8. Events do not count. back() is valid because ReadTrack
    // refuses empty key arrays.
    if (!hasLength) {
        for (const AnimationTrack& t : clip->m_Tracks) {
            for (const AnimationCurve& c : t.curves) {
                clip->m_Length = std::max(clip->m_Length, c.Keys().back().time);
            }
            for (const auto& s : t.sprites) {
                clip->m_Length = std::max(clip->m_Length, s.first);
            }
            for (const auto& f : t.flags) {
                clip->m_Length = std::max(clip->m_Length, f.first);
            }
        }
    }
    // Sorted by time whatever the order in the JSON; the stable sort keeps events of the same time
    // in the order written.
    std::stable_sort(clip->m_Events.begin(), clip->m_Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

float AnimationClip::LocalTime(float time) const {
    // Also keeps a zero length away from fmod, which would give NaN. Negative times, as from a
    // negative speed, stand at the start.
    if (m_Length <= 0.0f || time <= 0.0f) {
        return 0.0f;
    }
    switch (m_Wrap) {
    case WrapMode::Loop:
        // With a length of 2, time 5 gives 1, and time 2 is already back at 0.
        return std::fmod(time, m_Length);
    case WrapMode::PingPong: {
        // One round trip is twice the length. With a length of 2, time 3 is on the way back and
        // gives 4 - 3 = 1; time 5 gives 1 on the way out again.
        const float m = std::fmod(time, 2.0f * m_Length);
        return m <= m_Length ? m : 2.0f * m_Length - m;
    }
    default:
        // Once and ClampForever both hold the end here; AnimationPlayer::Update is what stops a
        // Once clip.
        return std::min(time, m_Length);
    }
}

} // namespace eng
