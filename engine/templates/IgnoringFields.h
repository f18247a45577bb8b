#pragma once

#include "engine/templates/Fields.h"

#include <string>
#include <string_view>

namespace eng {

// A visitor that passes over every field, for one that looks for a few fields or only for
// methods: it overrides what it wants, and a new kind of field needs no stub in each of them.
// The reader and the writer derive from Fields itself, so that they must handle every kind.
class IgnoringFields : public Fields {
public:
    using Fields::operator();
    void operator()(std::string_view, bool&) override {}
    void operator()(std::string_view, int&) override {}
    void operator()(std::string_view, float&) override {}
    void operator()(std::string_view, double&) override {}
    void operator()(std::string_view, std::string&) override {}
    void operator()(std::string_view, glm::vec2&) override {}
    void operator()(std::string_view, glm::vec3&) override {}
    void operator()(std::string_view, glm::vec4&) override {}
    void operator()(std::string_view, glm::quat&) override {}

protected:
    void Enum(std::string_view, int&, int) override {}
    void RefField(std::string_view, const RefAccess&) override {}
    void List(std::string_view, const ListAccess&) override {}
    void Record(std::string_view, const RecordAccess&) override {}
};

} // namespace eng
