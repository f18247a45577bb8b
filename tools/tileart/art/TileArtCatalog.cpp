/*
 * Gathers the output for each kind in memory, then writes it below a given folder. One picture
 * name per kind ties the files together: it names the picture in both dressings' atlases, the
 * water mask and the water material.
 */
#include "tools/tileart/art/TileArtCatalog.h"

#include "tools/stagegen/kinds/KindTable.h"
#include "tools/tileart/art/KindTemplate.h"
#include "tools/tileart/art/TilePicture.h"
#include "tools/tileart/art/WaterMask.h"
#include "tools/tileart/art/WaterMaterial.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tileart {

std::vector<ArtFile> TileArtCatalog::All() {
    std::vector<ArtFile> files;
    for (const stagegen::KindDesign& design : stagegen::KindTable::Designs()) {
        char picture[16];
        std::snprintf(picture, sizeof(picture), "Block_%03d", KindTemplate::LookNumber(design));
        for (const Dressing* dressing : {&Dressing::Normal(), &Dressing::Other()}) {
            files.push_back({std::string(KindTemplate::Atlas) + dressing->m_Suffix + "/" + picture + ".svg",
                             TilePicture::Draw(design, *dressing)});
            files.push_back({"Prefab/UI/Ingame/Block/" + KindTemplate::Name(design, *dressing) + ".json",
                             KindTemplate::Write(design, *dressing)});
        }
        // Kinds without water points get neither mask nor material.
        if (WaterMask::HasWater(design)) {
            files.push_back(
                {std::string(WaterMaterial::MaskFolder) + "/" + picture + ".svg", WaterMask::Draw(design)});
            files.push_back({std::string(WaterMaterial::Folder) + "/" + picture + ".json",
                             WaterMaterial::Write(picture)});
        }
    }
    return files;
}

bool TileArtCatalog::WriteAll(const std::string& resourcesDir, std::string& error) {
    for (const ArtFile& file : All()) {
        const std::filesystem::path path = std::filesystem::path(resourcesDir) / file.m_Path;
        std::error_code ec;
        // The error code is not read here; a folder that could not be made shows up when the file
        // fails to open.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // The flush brings out write errors still hidden in the buffer. The first failure ends the
        // run, and files written before it stay.
        if (!(out << file.m_Text) || !out.flush()) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

} // namespace tileart
