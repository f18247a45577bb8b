/*
 * Collects quads and meshes during a frame and draws them in as few calls as their order allows.
 * Begin empties the lists, the Add methods append vertices, indices and one item per piece, and
 * End sorts the items, uploads everything and calls Draw for each run of neighbours with the same
 * material, texture and clip. Items hold raw pointers, so materials and textures must live until
 * End. Init must succeed before anything is added.
 */
#include "engine/gfx/SpriteBatch.h"

#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderLibrary.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace eng {
namespace {

// A unit apart from the material's own textures, which are numbered from 0.
constexpr int kClipMaskUnit = 7;

// Sent to the shader as the integer `_ClipMode`, so the values must match the GLSL code. There is
// no value for unclipped drawing, which uses the plain variant.
enum class ClipMode { Rect = 1, Mask = 2, MaxCount = 3 };

} // namespace

SpriteBatch::SpriteBatch() = default;

SpriteBatch::~SpriteBatch() {
    // Init creates the three objects together, so one test covers them all.
    if (m_Vao != 0) {
        glDeleteVertexArrays(1, &m_Vao);
        glDeleteBuffers(1, &m_Vbo);
        glDeleteBuffers(1, &m_Ibo);
    }
}

bool SpriteBatch::Init(ShaderLibrary& shaders, std::string& error) {
    const Shader* sprite = shaders.Get(ShaderLibrary::kSpriteShader);
    if (sprite == nullptr) {
        error = "the sprite shader does not load from " + shaders.Dir().string();
        return false;
    }
    m_Default = std::make_unique<Material>(sprite, "Default");
    const uint8_t white[4] = {255, 255, 255, 255};
    m_White = Texture::FromPixels(1, 1, white);

    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_Vbo);
    glGenBuffers(1, &m_Ibo);
    // The vertex array records the attribute layout, the vertex buffer each attribute reads from
    // and the index buffer, so it has to be bound before the calls below.
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(Shader::kPositionSlot);
    glVertexAttribPointer(Shader::kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, m_Position)));
    glEnableVertexAttribArray(Shader::kUvSlot);
    glVertexAttribPointer(Shader::kUvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, m_Uv)));
    glEnableVertexAttribArray(Shader::kColorSlot);
    // Four bytes are normalised to 0..1, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(Shader::kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, m_Color)));
    glBindVertexArray(0);
    return true;
}

void SpriteBatch::Begin(const glm::mat4& viewProjection, float time) {
    m_ViewProjection = viewProjection;
    m_Time = time;
    m_Vertices.clear();
    m_Indices.clear();
    m_Items.clear();
    m_Clips.clear();
    // Entry 0 stands for no clipping; Draw tests the index, not the region's contents.
    m_Clips.push_back(ClipRegion{});
    m_DrawCalls = 0;
}

// The returned index is valid until the next Begin. When the list is full the result is 0, the
// unclipped entry.
uint16_t SpriteBatch::AddClip(const ClipRegion& clip) {
    if (m_Clips.size() >= UINT16_MAX) {
        return 0;
    }
    m_Clips.push_back(clip);
    return static_cast<uint16_t>(m_Clips.size() - 1);
}

// Resolves the fallbacks once, so Draw always has a shader and a texture. A material that is null
// or lacks a shader becomes the default one; a null texture becomes the chosen material's
// `_MainTex`, then the white pixel. An unknown clip index becomes 0. The texture is fixed here, so
// changing `_MainTex` before End does not affect this item's choice.
void SpriteBatch::Push(const SortKey& key, const Material* material, const Texture* texture, uint16_t clip,
                       uint32_t firstIndex, uint32_t count) {
    Item& item = m_Items.emplace_back();
    item.m_Key = key;
    item.m_Sequence = static_cast<uint32_t>(m_Items.size() - 1);
    item.m_Material = material != nullptr && material->GetShader() != nullptr ? material : m_Default.get();
    if (texture == nullptr) {
        texture = item.m_Material->GetTexture(Material::kMainTex);
    }
    item.m_Texture = texture != nullptr ? texture : m_White.get();
    item.m_Clip = clip < m_Clips.size() ? clip : 0;
    item.m_FirstIndex = firstIndex;
    item.m_IndexCount = count;
}

void SpriteBatch::AddQuad(const SortKey& key, const Material* material, const Texture* texture,
                          const glm::vec2 (&corners)[4], const glm::vec4& uvRect, const glm::vec4& color,
                          uint16_t clip) {
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    const uint32_t packed = SpriteVertex::PackColor(color);
    // `uvRect` holds two opposite corners: corner 0 gets (x, y) and corner 2 gets (z, w). The
    // corners must run around the quad, because both triangles share the diagonal from 0 to 2.
    // With 8 vertices already stored, the indices are 8, 9, 10 and 8, 10, 11.
    m_Vertices.push_back({corners[0], {uvRect.x, uvRect.y}, packed});
    m_Vertices.push_back({corners[1], {uvRect.x, uvRect.w}, packed});
    m_Vertices.push_back({corners[2], {uvRect.z, uvRect.w}, packed});
    m_Vertices.push_back({corners[3], {uvRect.z, uvRect.y}, packed});
    const auto first = static_cast<uint32_t>(m_Indices.size());
    for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        m_Indices.push_back(base + i);
    }
    Push(key, material, texture, clip, first, 6);
}

// Mesh indices count from the mesh's own first vertex and are shifted by `base`. They widen to 32
// bits because the whole batch can hold more vertices than 16 bits can number. One or two indices
// left over at the end are ignored, and a mesh with no valid triangle adds no item.
void SpriteBatch::AddMesh(const SortKey& key, const Material* material, const Texture* texture,
                          std::span<const SpriteVertex> vertices, std::span<const uint16_t> indices,
                          uint16_t clip) {
    const auto base = static_cast<uint32_t>(m_Vertices.size());
    const auto first = static_cast<uint32_t>(m_Indices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    uint32_t count = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A triangle that names a vertex the mesh does not have is dropped, not drawn from garbage.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            continue;
        }
        for (size_t k = 0; k < 3; ++k) {
            m_Indices.push_back(base + indices[i + k]);
        }
        count += 3;
    }
    if (count > 0) {
        Push(key, material, texture, clip, first, count);
    }
}

void SpriteBatch::End() {
    if (m_Items.empty()) {
        return;
    }
    m_Order.resize(m_Items.size());
    for (uint32_t i = 0; i < m_Order.size(); ++i) {
        m_Order[i] = i;
    }
    // Lower sorting order draws first, then lower depth. std::sort does not keep equal elements in
    // place, so the sequence number makes ties follow submission order.
    std::sort(m_Order.begin(), m_Order.end(), [this](uint32_t a, uint32_t b) {
        const Item& x = m_Items[a];
        const Item& y = m_Items[b];
        if (x.m_Key.m_SortingOrder != y.m_Key.m_SortingOrder) {
            return x.m_Key.m_SortingOrder < y.m_Key.m_SortingOrder;
        }
        if (x.m_Key.m_Depth != y.m_Key.m_Depth) {
            return x.m_Key.m_Depth < y.m_Key.m_Depth;
        }
        return x.m_Sequence < y.m_Sequence;
    });
    // Indices are copied in draw order, which makes every run one contiguous range that a single
    // call can draw.
    m_Sorted.clear();
    for (const uint32_t i : m_Order) {
        const Item& item = m_Items[i];
        m_Sorted.insert(m_Sorted.end(), m_Indices.begin() + item.m_FirstIndex,
                        m_Indices.begin() + item.m_FirstIndex + item.m_IndexCount);
    }

    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    const size_t vertexBytes = m_Vertices.size() * sizeof(SpriteVertex);
    if (vertexBytes > m_VboCapacity) {
        // Growing at least twofold keeps reallocations rare: from 1000 bytes, a need of 1200 gives
        // 2000 and a need of 5000 gives 5000. The old contents are lost, which is fine because the
        // full data is uploaded next.
        m_VboCapacity = std::max(vertexBytes, m_VboCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_VboCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), m_Vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
    const size_t indexBytes = m_Sorted.size() * sizeof(uint32_t);
    if (indexBytes > m_IboCapacity) {
        m_IboCapacity = std::max(indexBytes, m_IboCapacity * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_IboCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), m_Sorted.data());

    glEnable(GL_BLEND);
    // Alpha uses a factor of one so that coverage builds up properly in an offscreen target: 0.5
    // drawn over 0 stays 0.5, where GL_SRC_ALPHA would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The sort alone decides what covers what, and without culling a mirrored quad still shows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    uint32_t runStart = 0;
    uint32_t runCount = 0;
    const Item* run = nullptr;
    for (const uint32_t i : m_Order) {
        const Item& item = m_Items[i];
        // Only neighbours merge, because reordering would change the overlap: textures A, B, A
        // take three calls. For two quads with A and one with B, the calls cover indices 0 to 11
        // and 12 to 17.
        if (run != nullptr && (item.m_Material != run->m_Material || item.m_Texture != run->m_Texture ||
                               item.m_Clip != run->m_Clip)) {
            Draw(*run, runStart, runCount);
            runStart += runCount;
            runCount = 0;
        }
        run = &item;
        runCount += item.m_IndexCount;
    }
    // The last run has no successor to trigger it. `run` is set, since an empty batch returned
    // early.
    Draw(*run, runStart, runCount);
    glBindVertexArray(0);
}

void SpriteBatch::Draw(const Item& first, uint32_t start, uint32_t count) {
    const Shader* shader = first.m_Material->GetShader();
    const ClipRegion& clip = m_Clips[first.m_Clip];
    const ShaderVariant variant = first.m_Clip != 0 ? ShaderVariant::Clipped : ShaderVariant::Plain;
    // The glUniform calls below act on the program in use, so it must be selected first. A
    // location of -1 means this variant lacks the uniform, and it is skipped.
    glUseProgram(shader->Program(variant));
    if (const int loc = shader->Location("u_ViewProj", variant); loc >= 0) {
        glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m_ViewProjection));
    }
    if (const int loc = shader->Location("_Time", variant); loc >= 0) {
        glUniform1f(loc, m_Time);
    }
    first.m_Material->Apply(first.m_Texture, variant);
    if (variant == ShaderVariant::Clipped) {
        const bool masked = clip.m_Mask != nullptr;
        if (const int loc = shader->Location("_ClipMode", variant); loc >= 0) {
            glUniform1i(loc, static_cast<int>(masked ? ClipMode::Mask : ClipMode::Rect));
        }
        if (const int loc = shader->Location("_ClipRect", variant); loc >= 0) {
            glUniform4f(loc, clip.m_Rect.x, clip.m_Rect.y, clip.m_Rect.z, clip.m_Rect.w);
        }
        if (const int loc = shader->Location("_ClipSoftness", variant); loc >= 0) {
            glUniform2f(loc, clip.m_Softness.x, clip.m_Softness.y);
        }
        if (const int loc = shader->Location("_ClipMask", variant); loc >= 0) {
            glActiveTexture(GL_TEXTURE0 + kClipMaskUnit);
            // In rectangle mode the white pixel fills the sampler's unit, so it does not keep a
            // mask from an earlier draw.
            glBindTexture(GL_TEXTURE_2D, masked ? clip.m_Mask->Id() : m_White->Id());
            glUniform1i(loc, kClipMaskUnit);
            // Unit 0 is made active again so that later texture binds do not land on the mask's
            // unit.
            glActiveTexture(GL_TEXTURE0);
        }
    }
    // With an index buffer bound, the last argument is a byte offset: a run starting at index 12
    // begins at byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(start) * sizeof(uint32_t)));
    ++m_DrawCalls;
}

} // namespace eng
