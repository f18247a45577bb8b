// vorla_synth: renders the game's sounds.
//   vorla_synth --out DIR      writes every clip under DIR (assets/Resources), as DIR/<SoundClip>.wav
//   vorla_synth --list [FILE]  prints the sound table, or writes it to FILE
#include "tools/synth/catalog/SoundCatalog.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

// Parses the arguments first, then does the listing and the rendering, in that order if both are
// asked for. Returns 0 on success, 1 when a file cannot be written and 2 on wrong usage.
int main(int argc, char** argv) {
    std::string outDir;
    std::string listFile;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing --out without a directory fails this test and ends in the usage message.
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--list") {
            list = true;
            // The next argument is the file name unless it starts with --, so "--list --out DIR"
            // prints the table and still takes --out as an option.
            if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
                listFile = argv[++i];
            }
        } else {
            std::cerr << "usage: vorla_synth [--out RESOURCES_DIR] [--list [FILE]]\n";
            return 2;
        }
    }
    if (outDir.empty() && !list) {
        std::cerr << "usage: vorla_synth [--out RESOURCES_DIR] [--list [FILE]]\n";
        return 2;
    }
    if (list) {
        const std::string manifest = synth::SoundCatalog::Manifest();
        if (listFile.empty()) {
            std::cout << manifest;
        } else {
            // Binary mode keeps the line ends as plain newlines on Windows too.
            std::ofstream file(listFile, std::ios::binary | std::ios::trunc);
            if (!(file << manifest) || !file.flush()) {
                std::cerr << "vorla_synth: cannot write " << listFile << "\n";
                return 1;
            }
        }
    }
    if (!outDir.empty()) {
        std::string error;
        if (!synth::SoundCatalog::WriteAll(outDir, error)) {
            std::cerr << "vorla_synth: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
