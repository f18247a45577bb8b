#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteVertex.h"
#include "engine/gfx/Texture.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class ShaderLibrary;

// Collects the quads and small meshes of a frame, sorts them by their keys and
// draws runs that share material, texture and clipping in one call. Buffers
// keep their capacity between frames, so a static scene allocates nothing.
class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    bool Init(ShaderLibrary& shaders, std::string& error);

    void Begin(const glm::mat4& viewProjection, float time);
    // Clip index 0 means "not clipped".
    uint16_t AddClip(const ClipRegion& clip);
    // Corners in the order bottom-left, top-left, top-right, bottom-right; the
    // uv rectangle holds u and v of the bottom-left corner, then u and v of the
    // top-right corner (an upright picture is 0, 1, 1, 0). Without a texture
    // the material's own main texture is used, or plain white.
    void AddQuad(const SortKey& key, const Material* material, const Texture* texture,
                 const glm::vec2 (&corners)[4], const glm::vec4& uvRect, const glm::vec4& color,
                 uint16_t clip = 0);
    void AddMesh(const SortKey& key, const Material* material, const Texture* texture,
                 std::span<const SpriteVertex> vertices, std::span<const uint16_t> indices,
                 uint16_t clip = 0);
    void End();

    int DrawCalls() const { return m_DrawCalls; }
    const Material* DefaultMaterial() const { return m_Default.get(); }

private:
    struct Item {
        SortKey m_Key;
        uint32_t m_Sequence = 0;
        const Material* m_Material = nullptr;
        const Texture* m_Texture = nullptr;
        uint16_t m_Clip = 0;
        uint32_t m_FirstIndex = 0;
        uint32_t m_IndexCount = 0;
    };

    void Push(const SortKey& key, const Material* material, const Texture* texture, uint16_t clip,
              uint32_t firstIndex, uint32_t count);
    void Draw(const Item& first, uint32_t start, uint32_t count);

    std::unique_ptr<Material> m_Default;
    std::unique_ptr<Texture> m_White;
    unsigned m_Vao = 0;
    unsigned m_Vbo = 0;
    unsigned m_Ibo = 0;
    size_t m_VboCapacity = 0;
    size_t m_IboCapacity = 0;
    glm::mat4 m_ViewProjection{1.0f};
    float m_Time = 0.0f;
    int m_DrawCalls = 0;

    std::vector<SpriteVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<uint32_t> m_Sorted;
    std::vector<Item> m_Items;
    std::vector<uint32_t> m_Order;
    std::vector<ClipRegion> m_Clips;
};

} // namespace eng
