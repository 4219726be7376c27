// make_example_models <engineering database file> <output folder>: writes the bundled example models and their
// batch list into the folder.
#include <iostream>

#include "tools/examples/ExampleModels.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_example_models <engineering database file> <output folder>\n";
        return 2;
    }
    const std::string failure = ExampleModels::WriteAllExamples(argv[1], argv[2]);
    if (!failure.empty()) {
        std::cerr << "make_example_models: " << failure << "\n";
        return 1;
    }
    return 0;
}
