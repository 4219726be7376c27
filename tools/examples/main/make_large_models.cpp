// make_large_models <engineering database file> <output folder> [<file name part>]: writes the generated trees
// and lattices the whole-program benchmark runs, or those whose file names hold the part.
#include <iostream>

#include "tools/examples/LargeModels.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: make_large_models <engineering database file> <output folder> [<file name part>]\n";
        return 2;
    }
    const std::string failure = LargeModels::WriteBenchModels(argv[1], argv[2], argc == 4 ? argv[3] : "");
    if (!failure.empty()) {
        std::cerr << "make_large_models: " << failure << "\n";
        return 1;
    }
    return 0;
}
