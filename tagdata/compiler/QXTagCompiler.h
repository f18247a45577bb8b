#pragma once

#include <filesystem>
#include <string>

namespace QXTag {

// Turns the text form of a data set (root, string table, categories) into the
// binary form the game loads, so the two can never drift apart.
class QXTagCompiler {
public:
    // Throws QXTagFormatError or std::runtime_error naming the file at fault;
    // a category that does not load is a fault too.
    static void Compile(const std::filesystem::path& textRoot, const std::filesystem::path& binaryRoot);
};

} // namespace QXTag
