#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

class Object;

// Turns the value of a reference field into the object it names. The holder is
// the object whose component holds the field.
class TemplateRefs {
public:
    virtual ~TemplateRefs() = default;
    // False with `error` set when the value names nothing that exists; a JSON
    // null gives true and no object.
    virtual bool Resolve(const nlohmann::json& value, Object& holder, Object*& target,
                         std::string& error) = 0;
};

} // namespace eng
