#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace eng {

// An object tree read from JSON, ready to be instantiated any number of times.
// A template file holds one object: {"name", "active", "tag", "layer",
// "position", "rotation" (Euler degrees, or a quaternion x y z w), "scale", "components": [{"type",
// "enabled", <fields>}], "children": [...]}; every key is optional but a
// component's "type". A reference field is null or {"ref": "path"}, the path
// going from the holding object ("Child/Label", "..") or, with a leading '/',
// from the template's root.
class ObjectTemplate {
public:
    ~ObjectTemplate();

    // Null with `error` set ("<source>: <what>") when the text is not JSON or not an object.
    static std::unique_ptr<ObjectTemplate> Parse(std::string_view text, std::string source,
                                                 std::string& error);
    static std::unique_ptr<ObjectTemplate> FromJson(nlohmann::json root, std::string source);

    const nlohmann::json& Root() const { return *m_Root; }
    // The file or resource path it came from, for error messages.
    const std::string& Source() const { return m_Source; }

private:
    ObjectTemplate(std::unique_ptr<nlohmann::json> root, std::string source);

    std::unique_ptr<nlohmann::json> m_Root;
    std::string m_Source;
};

} // namespace eng
