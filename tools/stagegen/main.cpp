#include "tools/stagegen/DataSetBuilder.h"

#include <exception>
#include <iostream>

// stagegen OUTPUT_FOLDER: writes the game's data set in text form into the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: stagegen <output folder>\n";
        return 2;
    }
    try {
        stagegen::DataSetBuilder::Write(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "stagegen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
