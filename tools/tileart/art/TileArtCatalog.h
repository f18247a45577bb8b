#pragma once

#include <string>
#include <vector>

namespace tileart {

// One file the tool writes, by its path under assets/Resources.
struct ArtFile {
    std::string m_Path;
    std::string m_Text;
};

// Everything drawn from the tile kinds: both dressings' pictures, the water
// masks with their materials and the 48 look templates.
class TileArtCatalog {
public:
    static std::vector<ArtFile> All();
    // Writes every file under the resources folder; false with `error` set when one cannot be written.
    static bool WriteAll(const std::string& resourcesDir, std::string& error);
};

} // namespace tileart
