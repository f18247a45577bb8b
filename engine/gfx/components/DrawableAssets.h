#pragma once

#include <memory>
#include <string>

namespace eng {

class Fields;
class Material;
class Object;
class Texture;

// The texture and material of a drawable component, named by resource path in
// its template or handed over by code. Paths load once a renderer is current;
// one that gives nothing is reported with the object's name, and the drawable
// draws plain.
class DrawableAssets {
public:
    // The template fields "m_Texture" and "m_Material".
    void DescribePaths(Fields& fields);
    // Loads what the paths name; nothing more happens until a path changes.
    void Resolve(const Object& owner);

    const std::shared_ptr<const Texture>& GetTexture() const { return m_Texture; }
    const std::shared_ptr<const Material>& GetMaterial() const { return m_Material; }
    void SetTexture(std::shared_ptr<const Texture> texture);
    void SetTexturePath(std::string path);
    void SetMaterial(std::shared_ptr<const Material> material);
    void SetMaterialPath(std::string path);

private:
    std::string m_TexturePath;
    std::string m_MaterialPath;
    std::shared_ptr<const Texture> m_Texture;
    std::shared_ptr<const Material> m_Material;
    bool m_Resolved = false;
};

} // namespace eng
