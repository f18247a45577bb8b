// vorla_tileart: draws the tile kinds' pictures, water masks and look templates.
//   vorla_tileart --out DIR   writes them under DIR (assets/Resources)
#include "tools/tileart/art/TileArtCatalog.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: vorla_tileart --out RESOURCES_DIR\n";
        return 2;
    }
    std::string error;
    if (!tileart::TileArtCatalog::WriteAll(argv[2], error)) {
        std::cerr << "vorla_tileart: " << error << "\n";
        return 1;
    }
    return 0;
}
