#pragma once

#include <string>
#include <string_view>

namespace eng {

class Object;
class ObjectTemplate;

// Builds a new tree from a template under `parent` (its local values kept).
// The root is named "<template root name>(Clone)". On an error nothing is
// built, the error is logged and, when asked for, returned.
Object* Instantiate(const ObjectTemplate& source, Object* parent = nullptr, std::string* error = nullptr);
// The same for the template resource at a path; null when it does not load.
Object* Instantiate(std::string_view templatePath, Object* parent = nullptr, std::string* error = nullptr);

// Copies a live tree with its configured fields; references inside the tree
// point into the copy, references outside keep their targets.
Object* Clone(const Object& original, Object* parent = nullptr, std::string* error = nullptr);

} // namespace eng
