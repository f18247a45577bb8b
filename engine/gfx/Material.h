#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Shader;
class Texture;

enum class MaterialPropertyKind { Float = 0, Vector = 1, Color = 2, Texture = 3, MaxCount = 4 };

// A named shader with named values for its uniforms. Values may be set before
// the shader declares them and are kept across shader swaps: a uniform the
// shader lacks is simply not sent.
class Material {
public:
    Material(const Shader* shader, std::string name);

    // A copy with its own values, as a renderer's private instance.
    std::unique_ptr<Material> Clone() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const Shader* GetShader() const { return m_Shader; }
    void SetShader(const Shader* shader);
    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const glm::vec4& value);
    void SetColor(std::string_view name, const glm::vec4& value);
    void SetTexture(std::string_view name, const Texture* texture);
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    void SetTextureScale(std::string_view name, const glm::vec2& scale);

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    glm::vec4 GetColor(std::string_view name) const;
    const Texture* GetTexture(std::string_view name) const;
    glm::vec2 GetTextureOffset(std::string_view name) const;
    glm::vec2 GetTextureScale(std::string_view name) const;

    // Sends every value to the bound program. `mainTexture` (when not null)
    // replaces the material's own `_MainTex`; texture units start at 0.
    void Apply(const Texture* mainTexture) const;

    // Keeps a texture (or anything the values point at) alive as long as the material.
    void Retain(std::shared_ptr<const void> resource) { m_Retained.push_back(std::move(resource)); }

    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kColor = "_Color";
    static constexpr int kDefaultRenderQueue = 3000;

private:
    struct Property {
        std::string m_Name;
        MaterialPropertyKind m_Kind = MaterialPropertyKind::Float;
        glm::vec4 m_Value{0.0f};
        const Texture* m_Texture = nullptr;
        glm::vec4 m_ScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
        int m_Location = -1;
        int m_ScaleOffsetLocation = -1;
    };

    Property& Slot(std::string_view name, MaterialPropertyKind kind);
    const Property* Find(std::string_view name) const;
    void Resolve(Property& property) const;

    const Shader* m_Shader = nullptr;
    std::string m_Name;
    int m_RenderQueue = kDefaultRenderQueue;
    std::vector<Property> m_Properties;
    std::vector<std::shared_ptr<const void>> m_Retained;
};

} // namespace eng
