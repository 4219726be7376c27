// make_command_layout <output file>: writes the built-in command bar layout ("Stravo4.tb").
#include <iostream>

#include "tools/commandbar/BuiltInLayout.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_command_layout <output file>\n";
        return 2;
    }
    if (!CommandLayout::WriteBuiltInLayout(argv[1])) {
        std::cerr << "make_command_layout: cannot write '" << argv[1] << "'\n";
        return 1;
    }
    return 0;
}
