/*
 * Compares the art that TileArtCatalog::All() builds in memory with the checked-in files under
 * assets/Resources, then checks that the two in-game block atlases share one set of picture names.
 * Both tests start from the same catalog, and the second also lists the real folder, so a stray
 * file there fails it.
 */
#include "tools/tileart/art/TileArtCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using tileart::ArtFile;
using tileart::TileArtCatalog;

const fs::path kResources = fs::path(VORLA_SOURCE_DIR) / "assets" / "Resources";

// Binary mode keeps line endings as stored, so the comparison is byte for byte. A file that can't
// be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::set<std::string> Stems(const fs::path& folder) {
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Stems drop the extension, so files that differ only in extension count as one name.
        stems.insert(entry.path().stem().string());
    }
    return stems;
}

TEST(TileArtOutputTest, DrawnFilesEqualTheCheckedInFiles) {
    const std::vector<ArtFile> files = TileArtCatalog::All();
    ASSERT_FALSE(files.empty());
    for (const ArtFile& file : files) {
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole texts.
        EXPECT_TRUE(ReadText(kResources / file.m_Path) == file.m_Text)
            << file.m_Path << ": rerun the regenerate_tile_art target and check in";
    }
}

TEST(TileArtOutputTest, TheOtherDressingHasThePicturesOfTheNormalOneUnderTheSameNames) {
    std::set<std::string> normal;
    std::set<std::string> other;
    for (const ArtFile& file : TileArtCatalog::All()) {
        const fs::path path(file.m_Path);
        if (path.parent_path() == "Atlas/IngameBlock") {
            normal.insert(path.stem().string());
        } else if (path.parent_path() == "Atlas/IngameBlock_B") {
            other.insert(path.stem().string());
        }
    }
    EXPECT_EQ(normal.size(), 24u);
    EXPECT_EQ(other, normal);
    EXPECT_EQ(Stems(kResources / "Atlas/IngameBlock_B"), other) << "nothing else lies in the other atlas";
}

} // namespace
