/*
 * Turns the fields a component names in Describe into JSON values. Numbers, strings and vectors go
 * straight to Put, and references go through the callback given at construction. The finished
 * object is read from Result once Describe has returned.
 */
#pragma once

#include "engine/templates/Fields.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace eng {

// Writes a component's fields as the JSON the template reader takes. How a
// reference is written is the caller's: cloning writes a node index or an
// outside object, tools a path.
class FieldWriter final : public Fields {
public:
    using RefWriter = std::function<nlohmann::json(Object* target)>;

    explicit FieldWriter(RefWriter refs) : m_Refs(std::move(refs)) {}

    using Fields::operator();
    void operator()(std::string_view name, bool& value) override { Put(name, value); }
    void operator()(std::string_view name, int& value) override { Put(name, value); }
    void operator()(std::string_view name, float& value) override { Put(name, value); }
    void operator()(std::string_view name, double& value) override { Put(name, value); }
    void operator()(std::string_view name, std::string& value) override { Put(name, value); }
    void operator()(std::string_view name, glm::vec2& value) override { Put(name, {value.x, value.y}); }
    void operator()(std::string_view name, glm::vec3& value) override {
        Put(name, {value.x, value.y, value.z});
    }
    void operator()(std::string_view name, glm::vec4& value) override {
        Put(name, {value.x, value.y, value.z, value.w});
    }
    void operator()(std::string_view name, glm::quat& value) override;

    // Refers to the writer's own object, so copy it if it must outlive the writer.
    const nlohmann::json& Result() const { return m_Out; }

protected:
    void Enum(std::string_view name, int& value, int /*count*/) override { Put(name, value); }
    void RefField(std::string_view name, const RefAccess& access) override;
    void List(std::string_view name, const ListAccess& access) override;
    void Record(std::string_view name, const RecordAccess& access) override;

private:
    // An empty name inside a list appends; otherwise the value is keyed, and a repeated name
    // replaces the earlier value.
    void Put(std::string_view name, nlohmann::json value);

    RefWriter m_Refs;
    // Starts as an object, so a component without fields gives {} and not null.
    nlohmann::json m_Out = nlohmann::json::object();
    // The array List is filling, or null outside a list. It points at a local of List, so it lasts
    // only for that visit.
    nlohmann::json* m_List = nullptr;
};

} // namespace eng
