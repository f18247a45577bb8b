/*
 * Keeps a list of named values for a shader and uploads them when a draw applies the material. The
 * setters go through Slot, which finds or adds the property and looks up its uniform locations for
 * each shader variant, so that Apply need not look them up again. SetShader repeats the lookup for
 * the whole list, since locations belong to one shader. The getters go through Find, which adds
 * nothing and lets them fall back to a default.
 */
#include "engine/gfx/Material.h"

#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

#include <epoxy/gl.h>

namespace eng {

Material::Material(const Shader* shader, std::string name) : m_Shader(shader), m_Name(std::move(name)) {
    // Gives kColor a value from the start, so that it reads as white and not as the zero of a
    // missing property.
    SetColor(kColor, glm::vec4(1.0f));
}

std::unique_ptr<Material> Material::Clone() const {
    // The copied locations stay valid because the copy has the same shader. Cloning a clone adds
    // the suffix a second time.
    auto copy = std::make_unique<Material>(*this);
    copy->m_Name += " (Instance)";
    return copy;
}

void Material::SetShader(const Shader* shader) {
    m_Shader = shader;
    for (auto& property : m_Properties) {
        Resolve(property);
    }
}

// A location of -1 means that the variant has no such uniform, and Apply then skips the upload.
// Textures also get the location of their scale and offset, named after them: "_Mask" looks up
// "_Mask_ST".
void Material::Resolve(Property& property) const {
    for (int v = 0; v < Shader::kVariantCount; ++v) {
        const auto variant = static_cast<ShaderVariant>(v);
        property.m_Location[v] = m_Shader != nullptr ? m_Shader->Location(property.m_Name, variant) : -1;
        property.m_ScaleOffsetLocation[v] = -1;
        if (m_Shader != nullptr && property.m_Kind == MaterialPropertyKind::Texture) {
            std::string st = property.m_Name;
            st += "_ST";
            property.m_ScaleOffsetLocation[v] = m_Shader->Location(st, variant);
        }
    }
}

Material::Property& Material::Slot(std::string_view name, MaterialPropertyKind kind) {
    for (auto& property : m_Properties) {
        if (property.m_Name == name) {
            // A name holds one kind at a time. Setting it as another kind needs a new lookup,
            // because only textures have a scale and offset location.
            if (property.m_Kind != kind) {
                property.m_Kind = kind;
                Resolve(property);
            }
            return property;
        }
    }
    Property& property = m_Properties.emplace_back();
    property.m_Name = std::string(name);
    property.m_Kind = kind;
    Resolve(property);
    return property;
}

const Material::Property* Material::Find(std::string_view name) const {
    for (const auto& property : m_Properties) {
        if (property.m_Name == name) {
            return &property;
        }
    }
    return nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    Slot(name, MaterialPropertyKind::Float).m_Value = glm::vec4(value, 0.0f, 0.0f, 0.0f);
}

void Material::SetVector(std::string_view name, const glm::vec4& value) {
    Slot(name, MaterialPropertyKind::Vector).m_Value = value;
}

void Material::SetColor(std::string_view name, const glm::vec4& value) {
    Slot(name, MaterialPropertyKind::Color).m_Value = value;
}

void Material::SetTexture(std::string_view name, const Texture* texture) {
    Slot(name, MaterialPropertyKind::Texture).m_Texture = texture;
}

// Adds the property when it is missing, so the offset may be set before the texture. Scale sits in
// x and y, offset in z and w, and each setter leaves the other pair alone.
void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) {
    auto& st = Slot(name, MaterialPropertyKind::Texture).m_ScaleOffset;
    st.z = offset.x;
    st.w = offset.y;
}

void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) {
    auto& st = Slot(name, MaterialPropertyKind::Texture).m_ScaleOffset;
    st.x = scale.x;
    st.y = scale.y;
}

// True for a value stored here even if the shader has no such uniform, and for a shader's uniform
// that was never set here.
bool Material::HasProperty(std::string_view name) const {
    return Find(name) != nullptr || (m_Shader != nullptr && m_Shader->Location(name) >= 0);
}

// Reads the first component whatever the kind, so a color gives its red.
float Material::GetFloat(std::string_view name) const {
    const Property* p = Find(name);
    return p != nullptr ? p->m_Value.x : 0.0f;
}

glm::vec4 Material::GetVector(std::string_view name) const {
    const Property* p = Find(name);
    return p != nullptr ? p->m_Value : glm::vec4(0.0f);
}

glm::vec4 Material::GetColor(std::string_view name) const {
    return GetVector(name);
}

const Texture* Material::GetTexture(std::string_view name) const {
    const Property* p = Find(name);
    return p != nullptr ? p->m_Texture : nullptr;
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const Property* p = Find(name);
    return p != nullptr ? glm::vec2(p->m_ScaleOffset.z, p->m_ScaleOffset.w) : glm::vec2(0.0f);
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    const Property* p = Find(name);
    return p != nullptr ? glm::vec2(p->m_ScaleOffset.x, p->m_ScaleOffset.y) : glm::vec2(1.0f);
}

// glUniform writes to the program in use, so the shader's program for this same variant must be
// bound before the call.
void Material::Apply(const Texture* mainTexture, ShaderVariant variant) const {
    const int v = static_cast<int>(variant);
    int unit = 1;
    bool mainBound = false;
    for (const auto& p : m_Properties) {
        switch (p.m_Kind) {
        case MaterialPropertyKind::Float:
            if (p.m_Location[v] >= 0) {
                glUniform1f(p.m_Location[v], p.m_Value.x);
            }
            break;
        case MaterialPropertyKind::Vector:
        case MaterialPropertyKind::Color:
            if (p.m_Location[v] >= 0) {
                glUniform4f(p.m_Location[v], p.m_Value.x, p.m_Value.y, p.m_Value.z, p.m_Value.w);
            }
            break;
        case MaterialPropertyKind::Texture: {
            const bool isMain = p.m_Name == kMainTex;
            // The caller's texture replaces the stored one for kMainTex only; when it is null, the
            // stored one is used.
            const Texture* texture = isMain && mainTexture != nullptr ? mainTexture : p.m_Texture;
            // Unit 0 is kept for the main texture wherever it stands in the list, and the others
            // count up from 1. A list of mask, main, noise gets units 1, 0, 2.
            const int useUnit = isMain ? 0 : unit++;
            mainBound = mainBound || isMain;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(useUnit));
            glBindTexture(GL_TEXTURE_2D, texture != nullptr ? texture->Id() : 0);
            if (p.m_Location[v] >= 0) {
                glUniform1i(p.m_Location[v], useUnit);
            }
            if (p.m_ScaleOffsetLocation[v] >= 0) {
                glUniform4f(p.m_ScaleOffsetLocation[v], p.m_ScaleOffset.x, p.m_ScaleOffset.y,
                            p.m_ScaleOffset.z, p.m_ScaleOffset.w);
            }
            break;
        }
        case MaterialPropertyKind::MaxCount:
            break;
        }
    }
    // With no kMainTex property stored, the loop left unit 0 alone. Binding it here, even to 0,
    // keeps a texture from an earlier draw from being sampled.
    if (!mainBound && m_Shader != nullptr) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mainTexture != nullptr ? mainTexture->Id() : 0);
        if (const int loc = m_Shader->Location(kMainTex, variant); loc >= 0) {
            glUniform1i(loc, 0);
        }
        if (const int loc = m_Shader->Location("_MainTex_ST", variant); loc >= 0) {
            // Scale 1 and offset 0. They must be written because a program keeps its uniform
            // values, here those of the last material applied with it.
            glUniform4f(loc, 1.0f, 1.0f, 0.0f, 0.0f);
        }
    }
    // The loop may have left another unit active, and a later glBindTexture would then change that
    // unit instead of unit 0.
    glActiveTexture(GL_TEXTURE0);
}

} // namespace eng
