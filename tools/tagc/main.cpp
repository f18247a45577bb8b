#include "tagdata/compiler/QXTagCompiler.h"

#include <exception>
#include <iostream>

// tagc TEXT_ROOT BINARY_ROOT: compiles the text data set into the binary one.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tagc <text root, e.g. TagRoot.txt> <binary root, e.g. Binary/TagRoot>\n";
        return 2;
    }
    try {
        QXTag::QXTagCompiler::Compile(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "tagc: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
