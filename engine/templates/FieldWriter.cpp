/*
 * Collects field values as JSON: Put stores a value under its key or at the end of the list being
 * written, and List and Record redirect it for nested data.
 */
#include "engine/templates/FieldWriter.h"

namespace eng {

void FieldWriter::Put(std::string_view name, nlohmann::json value) {
    if (m_List != nullptr && name.empty()) {
        m_List->push_back(std::move(value));
    } else {
        m_Out[std::string(name)] = std::move(value);
    }
}

void FieldWriter::operator()(std::string_view name, glm::quat& value) {
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(value));
    Put(name, {euler.x, euler.y, euler.z});
}

void FieldWriter::RefField(std::string_view name, const RefAccess& access) {
    Object* target = access.get(access.ref);
    Put(name, target != nullptr ? m_Refs(target) : nlohmann::json());
}

void FieldWriter::List(std::string_view name, const ListAccess& access) {
    nlohmann::json items = nlohmann::json::array();
    nlohmann::json* outer = std::exchange(m_List, &items);
    const std::size_t size = access.size(access.list);
    for (std::size_t i = 0; i < size; ++i) {
        access.visit(access.list, i, *this);
    }
    // Restored before Put, so that an inner list lands in its outer one: {{1, 2}, {3}} gives [[1,
    // 2], [3]].
    m_List = outer;
    Put(name, std::move(items));
}

void FieldWriter::Record(std::string_view name, const RecordAccess& access) {
    // A new writer has no open list, so a record inside a list still keys its fields in its own
    // object.
    FieldWriter nested(m_Refs);
    access.visit(access.record, nested);
    Put(name, std::move(nested.m_Out));
}

} // namespace eng
