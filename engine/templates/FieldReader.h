#pragma once

#include "engine/templates/Fields.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class TemplateRefs;

// Sets a component's fields from a JSON object of configured values. A field
// missing from the JSON keeps the component's default. The first problem stops
// the read and is kept, naming the JSON pointer of the value.
class FieldReader final : public Fields {
public:
    FieldReader(const nlohmann::json& values, std::string pointer, Object& holder, TemplateRefs& refs);

    using Fields::operator();
    void operator()(std::string_view name, bool& value) override;
    void operator()(std::string_view name, int& value) override;
    void operator()(std::string_view name, float& value) override;
    void operator()(std::string_view name, double& value) override;
    void operator()(std::string_view name, std::string& value) override;
    void operator()(std::string_view name, glm::vec2& value) override;
    void operator()(std::string_view name, glm::vec3& value) override;
    void operator()(std::string_view name, glm::vec4& value) override;
    void operator()(std::string_view name, glm::quat& value) override;

    // Names every key of the JSON that no field took, other than `reserved` ones.
    void CheckAllUsed(const std::vector<std::string_view>& reserved);

    bool Failed() const { return !m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

protected:
    void Enum(std::string_view name, int& value, int count) override;
    void RefField(std::string_view name, const RefAccess& access) override;
    void List(std::string_view name, const ListAccess& access) override;
    void Record(std::string_view name, const RecordAccess& access) override;

private:
    // The value for a field, or null when absent or after an error.
    const nlohmann::json* Find(std::string_view name);
    void Fail(std::string_view name, std::string_view what);
    std::string PointerOf(std::string_view name) const;
    // True when the field was present and read.
    template <int N> bool ReadVector(std::string_view name, float* out);

    struct Element {
        const nlohmann::json* value;
        std::string pointer;
    };

    const nlohmann::json& m_Values;
    std::string m_Pointer;
    Object& m_Holder;
    TemplateRefs& m_Refs;
    std::vector<Element> m_Elements;
    std::vector<std::string_view> m_Used; // keys of m_Values, which outlives the reader
    std::string m_Error;
};

} // namespace eng
