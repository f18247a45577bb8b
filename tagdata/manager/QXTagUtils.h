#pragma once

#include <string>
#include <string_view>

namespace QXTag {

class QXTagUtils {
public:
    // The path in the form the resource loader takes: without the project folder
    // (the installed bindings' ProjectPath), the resources folder and, for
    // resources, the extension.
    static std::string NormalizeResourcePath(std::string_view path);
};

} // namespace QXTag
