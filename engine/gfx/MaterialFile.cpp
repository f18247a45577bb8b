/*
 * Builds a Material from JSON text, checking the shape of what it reads before storing it. The
 * shader comes first because the material is constructed around it, then the queue, floats,
 * colours, vectors and textures are copied in. The first bad entry ends the parse: the half-built
 * material is destroyed, null is returned and the error text names the place. On success the error
 * string is left untouched.
 */
#include "engine/gfx/MaterialFile.h"

#include "engine/gfx/ShaderLibrary.h"
#include "engine/gfx/Texture.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

// Takes an array of `min` to 4 numbers and overwrites only the components given, so the caller's
// starting values fill the rest. With min 3, [1, 0, 0] read over (1, 1, 1, 1) gives (1, 0, 0, 1).
// A false return may leave `out` partly written.
bool ReadNumbers(const nlohmann::json& value, size_t min, glm::vec4& out) {
    if (!value.is_array() || value.size() < min || value.size() > 4) {
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        out[static_cast<int>(i)] = value[i].get<float>();
    }
    return true;
}

} // namespace

std::unique_ptr<Material> MaterialFile::Parse(std::string_view json, std::string_view fileName,
                                              std::string name, ShaderLibrary& shaders,
                                              const TextureLookup& textures, std::string& error) {
    auto fail = [&](std::string_view where, std::string_view what) {
        error.assign(fileName);
        if (!where.empty()) {
            error += ": ";
            error += where;
        }
        error += ": ";
        error += what;
        return nullptr;
    };
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return fail("", "not a JSON object");
    }
    const auto shaderName = doc.find("shader");
    if (shaderName == doc.end() || !shaderName->is_string()) {
        return fail("shader", "missing shader name");
    }
    const Shader* shader = shaders.Get(shaderName->get<std::string>());
    if (shader == nullptr) {
        return fail("shader", "no shader named \"" + shaderName->get<std::string>() + "\"");
    }
    auto material = std::make_unique<Material>(shader, std::move(name));
    if (const auto queue = doc.find("renderQueue"); queue != doc.end()) {
        // A number written as 3000.0 is parsed as floating point and is refused here.
        if (!queue->is_number_integer()) {
            return fail("renderQueue", "must be a whole number");
        }
        material->SetRenderQueue(queue->get<int>());
    }
    auto section = [&](const char* key) -> const nlohmann::json* {
        const auto it = doc.find(key);
        return it != doc.end() ? &*it : nullptr;
    };
    // Checked up front for all four sections, so the blocks below can walk their entries without
    // testing the container again.
    for (const char* key : {"floats", "colors", "vectors", "textures"}) {
        if (const auto* s = section(key); s != nullptr && !s->is_object()) {
            return fail(key, "must be an object of named values");
        }
    }
    if (const auto* floats = section("floats")) {
        for (const auto& [prop, value] : floats->items()) {
            if (!value.is_number()) {
                return fail("floats." + prop, "must be a number");
            }
            material->SetFloat(prop, value.get<float>());
        }
    }
    if (const auto* colors = section("colors")) {
        for (const auto& [prop, value] : colors->items()) {
            // Three numbers leave alpha at 1, so such a colour is opaque.
            glm::vec4 c(1.0f);
            if (!ReadNumbers(value, 3, c)) {
                return fail("colors." + prop, "must be [r, g, b] or [r, g, b, a]");
            }
            material->SetColor(prop, c);
        }
    }
    if (const auto* vectors = section("vectors")) {
        for (const auto& [prop, value] : vectors->items()) {
            glm::vec4 v(0.0f);
            if (!ReadNumbers(value, 1, v)) {
                return fail("vectors." + prop, "must be a list of one to four numbers");
            }
            material->SetVector(prop, v);
        }
    }
    if (const auto* list = section("textures")) {
        for (const auto& [prop, value] : list->items()) {
            if (!value.is_object()) {
                return fail("textures." + prop, "must be an object");
            }
            std::shared_ptr<Texture> texture;
            if (const auto path = value.find("texture"); path != value.end()) {
                if (!path->is_string()) {
                    return fail("textures." + prop + ".texture", "must be a resource path");
                }
                // An empty std::function throws when called, so a missing lookup is treated as a
                // texture that was not found.
                texture = textures ? textures(path->get<std::string>()) : nullptr;
                if (texture == nullptr) {
                    return fail("textures." + prop + ".texture",
                                "no texture \"" + path->get<std::string>() + "\"");
                }
            }
            material->SetTexture(prop, texture.get());
            // SetTexture got only a raw pointer; this shared reference keeps the texture alive
            // once the local one goes. An entry without "texture" passes null to both.
            material->Retain(texture);
            glm::vec4 v(0.0f);
            if (const auto offset = value.find("offset"); offset != value.end()) {
                if (!ReadNumbers(*offset, 2, v)) {
                    return fail("textures." + prop + ".offset", "must be [x, y]");
                }
                material->SetTextureOffset(prop, {v.x, v.y});
            }
            if (const auto scale = value.find("scale"); scale != value.end()) {
                // `v` may still hold the offset, but a minimum of 2 means x and y are both
                // overwritten before use.
                if (!ReadNumbers(*scale, 2, v)) {
                    return fail("textures." + prop + ".scale", "must be [x, y]");
                }
                material->SetTextureScale(prop, {v.x, v.y});
            }
            if (const auto wrap = value.find("wrap"); wrap != value.end()) {
                if (!wrap->is_string() || (*wrap != "repeat" && *wrap != "clamp")) {
                    return fail("textures." + prop + ".wrap", "must be \"repeat\" or \"clamp\"");
                }
                // Wrapping is set on the texture itself, not on the material, so it also changes
                // for other holders of the same texture object.
                if (texture != nullptr) {
                    texture->SetWrap(*wrap == "repeat" ? TextureWrap::Repeat : TextureWrap::Clamp);
                }
            }
        }
    }
    return material;
}

} // namespace eng
