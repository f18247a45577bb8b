/*
 * Reads and writes whole files as raw bytes and derives the names of files beside a root file,
 * turning failures into exceptions that start with a path.
 */
#include "tagdata/format/QXTagFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace QXTag {

std::string QXTagFiles::ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path.string() + ": cannot open the file");
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::runtime_error(path.string() + ": read error");
    }
    return bytes;
}

void QXTagFiles::WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error(path.string() + ": cannot create the file");
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show only here; the check has to come
    // after it.
    out.close();
    if (!out) {
        throw std::runtime_error(path.string() + ": write error");
    }
}

std::filesystem::path QXTagFiles::Sibling(const std::filesystem::path& rootPath, std::string_view suffix) {
    // Category names come from the data files; one that could name another
    // folder must not reach the file system.
    if (suffix.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        // substr(1) drops the leading underscore that callers put before the name. It cannot
        // throw, as an empty suffix never gets here.
        throw std::runtime_error(rootPath.string() + ": category name \"" + std::string(suffix.substr(1)) +
                                 "\" is not a plain file name");
    }
    // data/Tags.txt with the suffix _Item gives data/Tags_Item.txt.
    std::string name = rootPath.stem().string();
    name += suffix;
    name += rootPath.extension().string();
    return rootPath.parent_path() / name;
}

} // namespace QXTag
