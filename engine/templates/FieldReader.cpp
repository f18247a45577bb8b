/*
 * Copies JSON values into fields by name, checking type and range on the way. Reads go through
 * Find, which returns null for a field that is absent, so the field keeps what it had. The first
 * failure is stored with its JSON pointer and makes later Find calls return null, so a caller can
 * read field after field and ask Failed() at the end. CheckAllUsed must come after the reads, as
 * it compares the keys with those Find has noted.
 */
#include "engine/templates/FieldReader.h"

#include "engine/templates/JsonPointer.h"
#include "engine/templates/TemplateRefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

FieldReader::FieldReader(const nlohmann::json& values, std::string pointer, Object& holder,
                         TemplateRefs& refs)
    : m_Values(values), m_Pointer(std::move(pointer)), m_Holder(holder), m_Refs(refs) {}

// An empty name inside a list means the current element itself, whose pointer was stored when List
// reached it.
std::string FieldReader::PointerOf(std::string_view name) const {
    if (!m_Elements.empty() && name.empty()) {
        return m_Elements.back().pointer;
    }
    return JsonPointer::Append(m_Pointer, name);
}

const nlohmann::json* FieldReader::Find(std::string_view name) {
    if (Failed()) {
        return nullptr;
    }
    if (!m_Elements.empty() && name.empty()) {
        return m_Elements.back().value;
    }
    if (!m_Elements.empty()) {
        // A list element names its own fields only through nested lists.
        return nullptr;
    }
    const auto it = m_Values.find(name);
    if (it == m_Values.end()) {
        return nullptr;
    }
    m_Used.emplace_back(it.key());
    return &*it;
}

void FieldReader::Fail(std::string_view name, std::string_view what) {
    if (Failed()) {
        return;
    }
    m_Error = PointerOf(name);
    m_Error += ": ";
    m_Error += what;
}

void FieldReader::operator()(std::string_view name, bool& value) {
    if (const nlohmann::json* v = Find(name)) {
        if (!v->is_boolean()) {
            return Fail(name, "expected true or false");
        }
        value = v->get<bool>();
    }
}

void FieldReader::operator()(std::string_view name, int& value) {
    if (const nlohmann::json* v = Find(name)) {
        // The parser stores whole numbers without a minus sign as unsigned, so they are compared
        // as such: 2147483648 is one over the limit of a 32-bit int and fails. A value written 3.0
        // is a float and is not taken for an integer.
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return Fail(name, "integer out of range");
            }
            value = static_cast<int>(u);
        } else if (v->is_number_integer()) {
            const auto i = v->get<std::int64_t>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
                return Fail(name, "integer out of range");
            }
            value = static_cast<int>(i);
        } else {
            Fail(name, "expected an integer");
        }
    }
}

void FieldReader::operator()(std::string_view name, double& value) {
    if (const nlohmann::json* v = Find(name)) {
        if (!v->is_number()) {
            return Fail(name, "expected a number");
        }
        value = v->get<double>();
    }
}

void FieldReader::operator()(std::string_view name, float& value) {
    if (const nlohmann::json* v = Find(name)) {
        if (!v->is_number()) {
            return Fail(name, "expected a number");
        }
        const double d = v->get<double>();
        // Checked before the cast, as a double beyond the float range, such as 1e39, has no
        // defined conversion.
        if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            return Fail(name, "number out of range");
        }
        value = static_cast<float>(d);
    }
}

void FieldReader::operator()(std::string_view name, std::string& value) {
    if (const nlohmann::json* v = Find(name)) {
        if (!v->is_string()) {
            return Fail(name, "expected a string");
        }
        value = v->get<std::string>();
    }
}

template <int N> bool FieldReader::ReadVector(std::string_view name, float* out) {
    if (const nlohmann::json* v = Find(name)) {
        if (!v->is_array() || v->size() != N) {
            std::string what = "expected an array of ";
            what += std::to_string(N);
            what += " numbers";
            Fail(name, what);
            return false;
        }
        // Filled first and copied at the end, so that [1, 2, "x"] leaves the target as it was.
        float values[N];
        for (int i = 0; i < N; ++i) {
            const nlohmann::json& item = (*v)[static_cast<std::size_t>(i)];
            if (!item.is_number() ||
                std::abs(item.get<double>()) > static_cast<double>(std::numeric_limits<float>::max())) {
                std::string what = "expected an array of ";
                what += std::to_string(N);
                what += " numbers";
                Fail(name, what);
                return false;
            }
            values[i] = static_cast<float>(item.get<double>());
        }
        std::copy(values, values + N, out);
        return true;
    }
    return false;
}

void FieldReader::operator()(std::string_view name, glm::vec2& value) {
    ReadVector<2>(name, &value.x);
}

void FieldReader::operator()(std::string_view name, glm::vec3& value) {
    ReadVector<3>(name, &value.x);
}

void FieldReader::operator()(std::string_view name, glm::vec4& value) {
    ReadVector<4>(name, &value.x);
}

// Written as three Euler angles in degrees, not as four components: [0, 90, 0] is a quarter turn
// about y. The quaternion changes only if all three are read.
void FieldReader::operator()(std::string_view name, glm::quat& value) {
    glm::vec3 euler(0.0f);
    if (ReadVector<3>(name, &euler.x)) {
        value = glm::quat(glm::radians(euler));
    }
}

void FieldReader::Enum(std::string_view name, int& value, int count) {
    // Starts as the current value, so an absent field keeps it, provided it is in range.
    int read = value;
    (*this)(name, read);
    if (Failed()) {
        return;
    }
    // A count of 3 admits 0 to 2; a negative count sets no upper limit.
    if (read < 0 || (count >= 0 && read >= count)) {
        return Fail(name, "enum value out of range");
    }
    value = read;
}

void FieldReader::RefField(std::string_view name, const RefAccess& access) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) {
        return;
    }
    Object* target = nullptr;
    std::string error;
    if (!m_Refs.Resolve(*v, m_Holder, target, error)) {
        return Fail(name, error);
    }
    if (!access.set(access.ref, target)) {
        std::string what = "the object \"";
        what += target->Name();
        what += "\" has no component of the field's type";
        Fail(name, what);
    }
}

void FieldReader::List(std::string_view name, const ListAccess& access) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) {
        return;
    }
    if (!v->is_array()) {
        return Fail(name, "expected an array");
    }
    const std::string pointer = PointerOf(name);
    access.resize(access.list, v->size());
    for (std::size_t i = 0; i < v->size() && !Failed(); ++i) {
        // The visitor reads the element under an empty name. For [[1, 2], [3, 4]] the second step
        // pushes [3, 4], and a nested List pushes 3 and then 4 on top of it, so back() is the
        // innermost element.
        m_Elements.push_back({&(*v)[i], JsonPointer::Append(pointer, i)});
        access.visit(access.list, i, *this);
        m_Elements.pop_back();
    }
}

void FieldReader::Record(std::string_view name, const RecordAccess& access) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) {
        return;
    }
    if (!v->is_object()) {
        return Fail(name, "expected an object");
    }
    // A fresh reader has no m_Elements, so named fields can be read even when the record is a list
    // element, and it has its own list of used keys to check.
    FieldReader nested(*v, PointerOf(name), m_Holder, m_Refs);
    access.visit(access.record, nested);
    nested.CheckAllUsed({});
    if (nested.Failed()) {
        // Taken over as it is: it already holds the full pointer, which Fail would put in front
        // again.
        m_Error = nested.Error();
    }
}

void FieldReader::CheckAllUsed(const std::vector<std::string_view>& reserved) {
    if (Failed() || !m_Values.is_object()) {
        return;
    }
    // Catches misspelled names: with {"sped": 3} the read of "speed" quietly finds nothing, and
    // "sped" is reported here.
    for (const auto& [key, value] : m_Values.items()) {
        const bool known = std::find(m_Used.begin(), m_Used.end(), std::string_view(key)) != m_Used.end() ||
                           std::find(reserved.begin(), reserved.end(), key) != reserved.end();
        if (!known) {
            m_Error = JsonPointer::Append(m_Pointer, key);
            m_Error += ": unknown field";
            return;
        }
    }
}

} // namespace eng
