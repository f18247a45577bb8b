/*
 * Makes an ObjectTemplate from text or from ready JSON; only the text path checks that the root is
 * an object.
 */
#include "engine/templates/ObjectTemplate.h"

#include <nlohmann/json.hpp>

namespace eng {

ObjectTemplate::ObjectTemplate(std::unique_ptr<nlohmann::json> root, std::string source)
    : m_Root(std::move(root)), m_Source(std::move(source)) {}

// Defined here, where the JSON type is complete and can be deleted.
ObjectTemplate::~ObjectTemplate() = default;

std::unique_ptr<ObjectTemplate> ObjectTemplate::Parse(std::string_view text, std::string source,
                                                      std::string& error) {
    auto root = std::make_unique<nlohmann::json>();
    try {
        *root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = source;
        error += ": not valid JSON (";
        error += e.what();
        error += ")";
        return nullptr;
    }
    if (!root->is_object()) {
        error = source;
        error += ": the template is not a JSON object";
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<ObjectTemplate>(new ObjectTemplate(std::move(root), std::move(source)));
}

// Does not check the root; the builder refuses one that is not an object.
std::unique_ptr<ObjectTemplate> ObjectTemplate::FromJson(nlohmann::json root, std::string source) {
    return std::unique_ptr<ObjectTemplate>(
        new ObjectTemplate(std::make_unique<nlohmann::json>(std::move(root)), std::move(source)));
}

} // namespace eng
