#pragma once

#include <memory>
#include <string>
#include <vector>

struct ThingsModuleState {
    // Listed as a piece, directly and through an alias.
    std::vector<int> Things = std::vector<int>(1);
    int NumThings = 0;
    // program-wide: the settings file's choice; covers the members below it up to the blank line.
    bool Shown = true;
    std::string Caption{"x"};

    // Not listed and not marked: two held models would share it.
    int Forgotten = 0;
    int Marked = 0;  // program-wide: scratch of one call
    // program-wide:
    int WithoutReason = 0;
    void (*callback)() = nullptr;
    // A member function's body is no member.
    int Count() const { return NumThings; }
};

// program-wide: the whole struct is the program's.
struct ToolsModuleState {
    std::unique_ptr<int> Tool;
    double Scale = 1.0;
};

namespace Inner {
struct ModuleState {
    int Depth = 0;
};
}  // namespace Inner
