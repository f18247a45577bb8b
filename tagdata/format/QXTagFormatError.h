#pragma once

#include <stdexcept>
#include <string>

namespace QXTag {

// A fault in a tag file that ends the read; the message names the file and the
// byte offset (binary form) or line (text form).
class QXTagFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace QXTag
