/*
 * Rewrites paths by plain text replacement, choosing one rule by where the path lies and tidying
 * the slashes afterwards.
 */
#include "tagdata/manager/QXTagUtils.h"

#include "tagdata/manager/QXTagBindings.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace QXTag {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return;
    }
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Compares whole path parts: "Exteral Resources/Tag" does not contain the word "Resources".
bool HasWord(const std::string& path, std::string_view word) {
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        if (std::string_view(path).substr(start, end == std::string::npos ? std::string::npos
                                                                          : end - start) == word) {
            return true;
        }
        if (end == std::string::npos) {
            return false;
        }
        start = end + 1;
    }
}

std::string Extension(const std::string& path) {
    return std::filesystem::path(path).extension().string();
}

} // namespace

std::string QXTagUtils::NormalizeResourcePath(std::string_view input) {
    if (input.empty()) {
        return {};
    }
    std::string path(input);
    std::replace(path.begin(), path.end(), '\\', '/');
    // Without a known project folder no path lies inside it.
    const QXTagBindings* bindings = QXTagBindings::Installed();
    const std::string project = bindings ? bindings->ProjectPath() : std::string();
    auto contains = [&](std::string_view text) {
        // An empty project would be found in every path, so it is ruled out first.
        return !project.empty() && path.find(text) != std::string::npos;
    };
    // The names are joined without a separator, so ProjectPath must end in a slash, and use
    // forward slashes to match the converted path.
    const std::string projectResources = project + "Assets/Resources";
    const std::string projectAssets = project + "Assets";
    const bool hasAssets = HasWord(path, "Assets");
    const bool hasResources = HasWord(path, "Resources");
    const bool hasExtension = !Extension(path).empty();
    auto dropExtension = [&] {
        if (hasExtension) {
            ReplaceAll(path, Extension(path), "");
        }
    };

    // The narrowest folder is tested first, since a path in the resources folder also contains the
    // two shorter texts. With the project "D:/Game/", "D:/Game/Assets/Resources/Tag/Item.bytes"
    // becomes "/Tag/Item" here and "Tag/Item" at the end.
    if (contains(projectResources)) {
        ReplaceAll(path, projectResources, "");
        dropExtension();
    } else if (contains(projectAssets)) {
        ReplaceAll(path, project, hasExtension ? "/" : "");
    } else if (contains(project)) {
    } else if (hasAssets && hasResources) {
        ReplaceAll(path, "Assets/Resources", "");
        dropExtension();
    } else if (hasResources) {
        ReplaceAll(path, "Resources", "");
        dropExtension();
    } else if (!hasAssets && hasExtension) {
        path = "/Assets/" + path;
    }

    // Closes the gap a removed folder leaves: "Tag/Resources/Item" has become "Tag//Item" and ends
    // as "Tag/Item".
    ReplaceAll(path, "//", "/");
    if (!path.empty() && path.front() == '/') {
        path.erase(0, 1);
    }
    return path;
}

} // namespace QXTag
