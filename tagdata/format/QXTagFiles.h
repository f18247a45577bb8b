#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace QXTag {

// Whole-file access for the editor-side readers and writers. Failures throw
// std::runtime_error naming the file.
class QXTagFiles {
public:
    static std::string ReadAll(const std::filesystem::path& path);
    static void WriteAll(const std::filesystem::path& path, std::string_view bytes);

    // The file beside `rootPath` named root name + suffix + root extension.
    // Throws std::runtime_error for a suffix holding a path separator.
    static std::filesystem::path Sibling(const std::filesystem::path& rootPath, std::string_view suffix);
};

} // namespace QXTag
